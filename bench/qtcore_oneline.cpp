// The floor of any program that loads Qt Core: it prints one line and ends.
#include <QString>

#include <cstdio>

int main()
{
    std::puts(QStringLiteral("ss7plan").toUtf8().constData());
    return 0;
}
