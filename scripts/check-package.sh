#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian would: the desktop file, the AppStream
# metadata, the files the package holds, the design file's MIME type and lintian (no errors).
# Run by test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

./package.sh >/dev/null
deb=$(ls build/package/ss7plan_*_amd64.deb)
failed=0

desktop-file-validate data/ss7plan.desktop || failed=1
appstreamcli validate --no-net build/release/data/org.ss7plan.ss7plan.metainfo.xml >/dev/null ||
    { appstreamcli validate --no-net build/release/data/org.ss7plan.ss7plan.metainfo.xml; failed=1; }

listing=$(dpkg -c "$deb")
for file in usr/bin/ss7plan usr/bin/ss7plan-cli usr/libexec/ss7plan/ss7plan-draw \
            usr/lib/x86_64-linux-gnu/ss7plan/ss7plan-output.so \
            usr/share/applications/ss7plan.desktop \
            usr/share/icons/hicolor/scalable/apps/ss7plan.svg \
            usr/share/icons/hicolor/scalable/mimetypes/application-x-ss7plan-design.svg \
            usr/share/mime/packages/ss7plan.xml \
            usr/share/metainfo/org.ss7plan.ss7plan.metainfo.xml \
            usr/share/man/man1/ss7plan.1.gz usr/share/man/man1/ss7plan-cli.1.gz \
            usr/share/doc/ss7plan/copyright usr/share/doc/ss7plan/changelog.gz; do
    grep -q " \./$file\$" <<<"$listing" || { echo "$deb lacks $file"; failed=1; }
done

# The design file's own MIME type as a desktop finds it once the package is installed: the
# package's files unpacked into a folder of their own (the machine's MIME database stays as it
# is), the database built there, and a design file and another JSON file asked after.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
update-mime-database "$root/usr/share/mime"
printf '{\n    "format": "ss7plan-design",\n    "version": 1\n}\n' >"$root/design.json"
printf '{\n    "format": "other"\n}\n' >"$root/other.json"
mime_of() {
    XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$root/usr/share:/usr/share" xdg-mime query filetype "$1"
}
[ "$(mime_of "$root/design.json")" = application/x-ss7plan-design ] ||
    { echo "design file: $(mime_of "$root/design.json"), not application/x-ss7plan-design"; failed=1; }
[ "$(mime_of "$root/other.json")" = application/json ] ||
    { echo "other JSON file: $(mime_of "$root/other.json"), not application/json"; failed=1; }
grep -qx 'MimeType=application/x-ss7plan-design;' "$root/usr/share/applications/ss7plan.desktop" ||
    { echo "the desktop entry does not name application/x-ss7plan-design"; failed=1; }

# The runner as installed hands a run that writes the report over to its drawing program.
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
if ! QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/ss7plan-cli" --report "$unpacked/r.html" \
        >/dev/null || ! grep -q '<svg' "$unpacked/r.html"; then
    echo "$deb: the installed ss7plan-cli does not write the report"; failed=1
fi
rm -rf "$unpacked"

# The libraries come from dpkg-shlibdeps; the forecast's chart needs Qt Charts among them.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6charts6' ||
    { echo "$deb does not depend on libqt6charts6"; failed=1; }

# Warnings are shown; only errors fail. (The notice that root runs lintian is no finding.)
status=0
findings=$(lintian --fail-on error "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$findings" || true
[ $status -eq 0 ] || { echo "lintian: errors in $deb"; failed=1; }

[ $failed -eq 0 ] && echo "Package checks passed: $deb"
exit $failed
