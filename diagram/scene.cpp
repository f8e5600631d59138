/*
 * Turns a compute::Diagram into a QGraphicsScene of nodes, lines, number plates, a legend and an
 * optional notice. setDiagram first stores the diagram and the options, because every later step
 * and the items themselves read them from the scene. It then derives the looks of the nodes and
 * the relations to draw, and either refreshes the existing items or builds them anew. Lines hold
 * no coordinates of their own: they ask the scene for the node centres, so nodes must exist before
 * lines, and captions must be placed before the plates that avoid them. Mouse actions on nodes go
 * back to the scene, which redraws the lines and reports clicks and drops from the event loop. A
 * content key tells which picture is shown; it changes with each change made in place and returns
 * when a recent picture is set again.
 */
#include "diagram/scene.h"

#include "compute/coordinates.h"
#include "compute/texts.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace diagram {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Serves the free functions here. Inside the members of NetworkScene the name tr finds QObject's
// static function first, so a call there does not reach this one.
QString tr(const char *text)
{
    return QString::fromUtf8(text);
}

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// The size is in pixels, not points, so that texts keep their size in scene units whatever the
// resolution of the device. Plates are measured with size 11 in labelRect and painted with the
// font build gives them; the two must stay the same, or the texts no longer fit their plates.
QFont pictureFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Okabe–Ito colours for the station types; the shapes tell them apart as well.
QColor kindColor(compute::StationKind kind)
{
    switch (kind) {
    case compute::StationKind::Local:
        return QColor(0x56, 0xB4, 0xE9); // sky blue
    case compute::StationKind::Trunk:
        return QColor(0xF0, 0xE4, 0x42); // yellow
    case compute::StationKind::Gsm:
        return QColor(0x00, 0x9E, 0x73); // bluish green
    case compute::StationKind::Nmt:
        return QColor(0xCC, 0x79, 0xA7); // reddish purple
    // Other leaves the switch and takes the grey at the end, as would a value outside the
    // enumeration.
    case compute::StationKind::Other:
        break;
    }
    return QColor(0xDD, 0xDD, 0xDD);
}

// The outline is centred on the origin and r is its half extent, so one function serves the nodes
// (kRadius) and the symbols of the legend (8). The trunk square is a little smaller than the
// circle: for r = 8 its side is 13.6.
QPainterPath kindShape(compute::StationKind kind, double r)
{
    QPainterPath path;
    switch (kind) {
    case compute::StationKind::Local:
        path.addEllipse(QPointF(0, 0), r, r);
        break;
    case compute::StationKind::Trunk:
        path.addRoundedRect(QRectF(-r * 0.85, -r * 0.85, r * 1.7, r * 1.7), 3, 3);
        break;
    case compute::StationKind::Gsm:
        path.moveTo(0, -r);
        path.lineTo(r, 0);
        path.lineTo(0, r);
        path.lineTo(-r, 0);
        path.closeSubpath();
        break;
    case compute::StationKind::Nmt:
        path.moveTo(0, -r);
        path.lineTo(r * 0.95, r * 0.75);
        path.lineTo(-r * 0.95, r * 0.75);
        path.closeSubpath();
        break;
    case compute::StationKind::Other:
        for (int i = 0; i < 8; ++i) {
            // The first corner lies at 22.5° and the others follow every 45°, so the octagon has
            // flat sides at the top, bottom, left and right.
            const double a = kPi / 8 + i * kPi / 4;
            const QPointF p(r * std::cos(a), r * std::sin(a));
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        path.closeSubpath();
        break;
    }
    return path;
}

const char *kindName(compute::StationKind kind)
{
    switch (kind) {
    case compute::StationKind::Local:
        return compute::kTypeLocal;
    case compute::StationKind::Trunk:
        return compute::kTypeTrunk;
    case compute::StationKind::Gsm:
        return compute::kTypeGsm;
    case compute::StationKind::Nmt:
        return compute::kTypeNmt;
    case compute::StationKind::Other:
        break;
    }
    return compute::kLegendOtherType;
}

// Up to four stations the radius is 220 (45 · 4 = 180 is less); from five on it grows by 45 a
// station (225, 270, …), which keeps about 283 units of arc between neighbours however many there
// are.
double circleRadius(int n)
{
    return std::max(220.0, 45.0 * n);
}

// No links give 1.2, one link 2.0 and eleven links 10.0; from there on the width stays at 10, so a
// large link set does not hide its surroundings.
double lineWidth(int32_t links)
{
    return std::clamp(1.2 + 0.8 * links, 1.2, 10.0);
}

// The colours of the change of a line's links, Okabe–Ito as the load bands: vermillion for
// more, bluish green for fewer, grey for the same.
QColor changeColor(int change)
{
    return change > 0   ? QColor(0xD5, 0x5E, 0x00)
           : change < 0 ? QColor(0x00, 0x9E, 0x73)
                        : QColor(0x99, 0x99, 0x99);
}

QPen relationPen(const compute::DiagramRelation &r, compute::DiagramStage stage,
                 bool byLinkChange = false)
{
    // The kind decides first: transit and moved relations look the same in any stage and whatever
    // their figures. The legend relies on that when it asks for their pens with a relation that
    // has no figures.
    switch (r.kind) {
    case compute::RelationKind::Transit:
        return QPen(QColor(0x77, 0x77, 0x77), 1.4, Qt::DotLine, Qt::FlatCap);
    case compute::RelationKind::Moved:
        return QPen(QColor(0x44, 0x44, 0x44), 1.6, Qt::DashLine, Qt::FlatCap);
    case compute::RelationKind::Direct:
        break;
    }
    // A design has no loads yet, so its lines get one neutral pen before the figures are looked
    // at.
    if (stage == compute::DiagramStage::Design)
        return QPen(QColor(0x33, 0x33, 0x33), 1.5);
    // Both figures are needed from here on, as the pens below dereference them. A relation with
    // only one of them is drawn thin and grey like one with none.
    if (!r.load || !r.links)
        return QPen(QColor(0x99, 0x99, 0x99), 1.0);
    // A relation without a known change counts as unchanged: it gets the grey of change 0, at the
    // width of its links.
    if (byLinkChange)
        return QPen(changeColor(r.linkChange.value_or(0)), lineWidth(*r.links), Qt::SolidLine,
                    Qt::FlatCap);
    return QPen(bandColor(compute::loadBand(*r.load, *r.links)), lineWidth(*r.links), Qt::SolidLine,
                Qt::FlatCap);
}

// A station's index or name beside its node: a long one is cut, so that the picture stays
// readable and its size bounded however long the texts of the design; the tool tip keeps the
// whole text.
QString captionPart(const std::string &s)
{
    // 40 characters stay as they are; 41 become the first 39 and an ellipsis, so the result is
    // never longer than 40.
    constexpr int kLongest = 40;
    const QString t = text(s);
    return t.size() <= kLongest ? t : t.left(kLongest - 1) + QChar(0x2026);
}

// Station numbers count from 1 and are the place in the list plus one. A number outside the list
// gives an empty text instead of reading past the end.
QString stationText(const std::vector<compute::DiagramStation> &stations, int number)
{
    if (number >= 1 && number <= static_cast<int>(stations.size()))
        return text(stations[static_cast<size_t>(number - 1)].index);
    return {};
}

// The texts of the tips, converted once.
struct TipTexts
{
    QString direct = tr(compute::kTipDirect);
    QString changed = tr(compute::kTipChanged);
    QString load = tr(compute::kTipLoad);
    QString ownLoad = tr(compute::kTipOwnLoad);
    QString links = tr(compute::kTipLinks);
    QString use = tr(compute::kTipUse);
    QString noLoad = tr(compute::kTipNoLoad);
    QString itu = tr(compute::kTipItu);
    QString transit = tr(compute::kTipTransit);
    QString moved = tr(compute::kTipMoved);
    QString movedLoad = tr(compute::kTipMovedLoad);
};

// The first line names the two stations and each further line starts with its own line break, so
// the tip never ends in an empty line. Whatever this reads from the diagram besides the relation
// itself must also be compared in sameTipTexts, or lines updated in place keep outdated tips.
QString relationTip(const compute::DiagramRelation &r, const compute::Diagram &d)
{
    // Static, so the texts are converted at the first call and not once for each line of a large
    // network.
    static const TipTexts texts;
    QString tip =
        stationText(d.stations, r.a) + QStringLiteral(" — ") + stationText(d.stations, r.b);
    auto add = [&tip](const QString &line) {
        tip += u'\n';
        tip += line;
    };
    switch (r.kind) {
    case compute::RelationKind::Direct:
        add(r.carriesMoved ? texts.changed : texts.direct);
        if (r.load) {
            add(texts.load.arg(*r.load));
            // The own load is told only for link counts with reservation.
            if (r.ownLoad && d.linkSource == compute::LinkSource::WithReservation)
                add(texts.ownLoad.arg(*r.ownLoad));
            if (r.links) {
                add(texts.links.arg(*r.links));
                add(texts.use.arg(compute::linkUsePercent(*r.load, *r.links)));
            }
        } else if (d.stage != compute::DiagramStage::Design) {
            // Outside the design stage a missing load is worth telling; in a design no relation is
            // expected to have one, so nothing is said.
            add(texts.noLoad);
        }
        if (r.itu) {
            const compute::ItuLinkSet &s = *r.itu;
            add(texts.itu.arg(text(compute::rhoText(d.ituRho)))
                    .arg(s.links)
                    .arg(s.linksNormal)
                    .arg(s.linksFailure)
                    .arg(text(compute::signedText(s.difference()))));
            for (const std::string &note : compute::ituNotes(s))
                add(text(note));
        }
        break;
    case compute::RelationKind::Transit:
        add(texts.transit.arg(text(r.viaIndex)));
        break;
    case compute::RelationKind::Moved:
        add(texts.moved.arg(text(r.viaIndex)));
        if (r.load)
            add(texts.movedLoad.arg(*r.load));
        break;
    }
    return tip;
}

// Used to decide whether a tip may stay and whether a picture is one drawn before. A field added
// to ItuLinkSet that shows in the tip has to be compared here too, or the old text stays.
bool sameItu(const std::optional<compute::ItuLinkSet> &x,
             const std::optional<compute::ItuLinkSet> &y)
{
    // With either one missing they are equal only if both are; past this line both may be
    // dereferenced.
    if (!x || !y)
        return !x && !y;
    return x->a == y->a && x->b == y->b && x->load == y->load && x->failureLoad == y->failureLoad &&
           x->failureOfA == y->failureOfA && x->failureOfB == y->failureOfB &&
           x->linksNormal == y->linksNormal && x->linksFailure == y->linksFailure &&
           x->links == y->links && x->reserveLinks == y->reserveLinks &&
           x->overMaximum == y->overMaximum && x->uneven == y->uneven &&
           x->noReserve == y->noReserve;
}

// Whether two relations of the same stations carry the same figures.
bool sameFigures(const compute::DiagramRelation &x, const compute::DiagramRelation &y)
{
    // The answer matters twice: setRelation keeps the old tip on true, and sameDiagram lets the
    // scene return to an earlier content key. A new field of the relation that affects the picture
    // belongs in this list.
    return x.a == y.a && x.b == y.b && x.kind == y.kind && x.via == y.via &&
           x.viaIndex == y.viaIndex && x.load == y.load && x.links == y.links &&
           x.carriesMoved == y.carriesMoved && x.ownLoad == y.ownLoad && sameItu(x.itu, y.itu) &&
           x.linkChange == y.linkChange;
}

bool sameStation(const compute::DiagramStation &x, const compute::DiagramStation &y)
{
    // One station with a place and one without differ. After this test, checking x.place alone is
    // enough to read both places.
    if (x.place.has_value() != y.place.has_value())
        return false;
    if (x.place &&
        (x.place->latitude != y.place->latitude || x.place->longitude != y.place->longitude))
        return false;
    return x.number == y.number && x.index == y.index && x.name == y.name && x.type == y.type &&
           x.kind == y.kind;
}

// Whether two diagrams hold the same, field by field.
bool sameDiagram(const compute::Diagram &x, const compute::Diagram &y)
{
    // The form of std::equal with both ends also compares the lengths, so a diagram that merely
    // begins like the other is not taken for the same.
    return x.stage == y.stage && x.linkSource == y.linkSource && x.ituRho == y.ituRho &&
           x.layout == y.layout &&
           std::equal(x.stations.begin(), x.stations.end(), y.stations.begin(), y.stations.end(),
                      sameStation) &&
           std::equal(x.relations.begin(), x.relations.end(), y.relations.begin(),
                      y.relations.end(), sameFigures);
}

// An option left out here would let drawnFrom hand out the key of a picture drawn with another
// value of it.
bool sameOptions(const SceneOptions &x, const SceneOptions &y)
{
    return x.showTransit == y.showTransit && x.movableNodes == y.movableNodes &&
           x.notice == y.notice && x.byLinkChange == y.byLinkChange && x.minLoad == y.minLoad &&
           x.picked == y.picked;
}

// Whether the texts of the tips that two diagrams share besides their relations are the same.
bool sameTipTexts(const compute::Diagram &x, const compute::Diagram &y)
{
    // These are the parts of the diagram that relationTip reads beside the relation. Equal sizes
    // also keep the index of the loop below within both lists.
    if (x.stage != y.stage || x.linkSource != y.linkSource || x.ituRho != y.ituRho ||
        x.stations.size() != y.stations.size())
        return false;
    // Only the index of a station appears in the tip of a line, so a changed name or type does not
    // force the tips to be written again.
    for (size_t i = 0; i < x.stations.size(); ++i)
        if (x.stations[i].index != y.stations[i].index)
            return false;
    return true;
}

// Rectangles by the cells of a coarse grid over the scene, so that a label looks only at its
// neighbours.
class RectIndex
{
public:
    // The rectangle goes into every cell it touches, so its id may be found several times in one
    // query; count sorts that out. There is no removal: a new index is made for each round of
    // placing.
    void add(const QRectF &rect)
    {
        const int id = static_cast<int>(m_rects.size());
        m_rects.push_back(rect);
        forCells(rect, [&](int64_t key) { m_cells[key].push_back(id); });
    }

    // Rectangles that rect touches, and those it overlaps by more than half the height of the
    // lower of the two (with some width), which a reader no longer tells apart.
    void count(const QRectF &rect, int &touching, int &clashing) const
    {
        touching = 0;
        clashing = 0;
        // A fresh stamp for each query outdates all marks of earlier queries at once, so m_seen
        // need not be cleared.
        ++m_stamp;
        // New entries start at 0, which no query uses, as the stamp has just been raised above it.
        if (m_seen.size() < m_rects.size())
            m_seen.resize(m_rects.size(), 0);
        forCells(rect, [&](int64_t key) {
            const auto it = m_cells.find(key);
            if (it == m_cells.end())
                return;
            for (int id : it->second) {
                // A rectangle lying in several of the visited cells is counted once.
                if (m_seen[static_cast<size_t>(id)] == m_stamp)
                    continue;
                m_seen[static_cast<size_t>(id)] = m_stamp;
                const QRectF &other = m_rects[static_cast<size_t>(id)];
                // Sharing a cell only makes two rectangles candidates; they may still lie up to a
                // cell apart.
                if (!other.intersects(rect))
                    continue;
                ++touching;
                const QRectF common = other.intersected(rect);
                // Of two rectangles 15 and 13 high, a common strip of 6 is a touch and one of 7 a
                // clash, as the limit is 6.5. A clash has already been counted as touching too, so
                // callers charge it for both.
                if (common.height() > 0.5 * std::min(other.height(), rect.height()) &&
                    common.width() > 1)
                    ++clashing;
            }
        });
    }

private:
    static constexpr double kCell = 64;

    template <typename F> static void forCells(const QRectF &r, F &&f)
    {
        // Rounding down, not towards zero, keeps the cells equally large on both sides of the
        // origin: −10 belongs to cell −1 and 10 to cell 0. A rectangle from −50 to 50 across and
        // −8 to 8 down therefore visits four cells.
        const int64_t x0 = static_cast<int64_t>(std::floor(r.left() / kCell));
        const int64_t x1 = static_cast<int64_t>(std::floor(r.right() / kCell));
        const int64_t y0 = static_cast<int64_t>(std::floor(r.top() / kCell));
        const int64_t y1 = static_cast<int64_t>(std::floor(r.bottom() / kCell));
        // The key holds x in the upper 32 bits and y in the lower. Going through uint32_t keeps a
        // negative y from spreading its sign bits into the half of x, so cells −1 and 0 of either
        // axis stay distinct.
        for (int64_t x = x0; x <= x1; ++x)
            for (int64_t y = y0; y <= y1; ++y)
                f(static_cast<int64_t>((static_cast<uint64_t>(x) << 32) ^
                                       static_cast<uint32_t>(y)));
    }

    std::vector<QRectF> m_rects;
    std::unordered_map<int64_t, std::vector<int>> m_cells;
    // The marks and the stamp change inside the const count, so one index must not be asked from
    // two threads at once.
    mutable std::vector<unsigned> m_seen;
    mutable unsigned m_stamp = 0;
};

} // namespace

QColor bandColor(compute::LoadBand band)
{
    switch (band) {
    case compute::LoadBand::Low:
        return QColor(0x00, 0x72, 0xB2); // blue
    case compute::LoadBand::Middle:
        return QColor(0xE6, 0x9F, 0x00); // orange
    case compute::LoadBand::High:
        break;
    }
    return QColor(0xD5, 0x5E, 0x00); // vermillion
}

// Stations stand clockwise from the top, as y grows downwards. With four stations the radius is
// 220 and they lie at (0, −220), (220, 0), (0, 220) and (−220, 0). Positions are whole units, as
// are those nodeDropped reports.
QPointF circlePosition(int k, int n)
{
    // Taking at least 1 for n avoids a division by zero for an empty network.
    const double angle = -kPi / 2 + 2 * kPi * (k - 1) / std::max(n, 1);
    const double r = circleRadius(n);
    return {std::round(r * std::cos(angle)), std::round(r * std::sin(angle))};
}

// Nodes

NodeItem::NodeItem(const compute::DiagramStation &station, NetworkScene *scene)
    : m_scene(scene), m_station(station.number), m_kind(station.kind),
      m_number(QString::number(station.number)), m_path(kindShape(station.kind, kRadius))
{
    setData(kRoleKey, static_cast<int>(Role::Node));
    setData(kStationKey, station.number);
    // The stacking in the scene: lines stay below 2, plates lie at 2, nodes at 3, the legend at 4
    // and the notice at 5.
    setZValue(3);
}

// Empty until build has given the node its caption item. sameShape compares this text with the new
// one, so a changed index or name leads to a new build.
QString NodeItem::caption() const
{
    return m_caption ? m_caption->text() : QString();
}

QRectF NodeItem::boundingRect() const
{
    // The outline is drawn 1.2 wide and reaches 0.6 beyond the path; the margin of 1 covers that,
    // so a moved node leaves no traces.
    return m_path.boundingRect().adjusted(-1, -1, 1, 1);
}

// Only the figure itself takes the mouse, not the corners of its bounding box, where a line may be
// meant.
QPainterPath NodeItem::shape() const
{
    return m_path;
}

void NodeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QPen(Qt::black, 1.2));
    painter->setBrush(kindColor(m_kind));
    painter->drawPath(m_path);
    painter->setFont(pictureFont(12, true));
    // The triangle is narrow at the top, so its number goes into a lower box, from −0.2 to 0.7 of
    // the radius, just above the base at 0.75.
    const QRectF box = m_kind == compute::StationKind::Nmt
                           ? QRectF(-kRadius, -kRadius * 0.2, 2 * kRadius, kRadius * 0.9)
                           : QRectF(-kRadius, -kRadius, 2 * kRadius, 2 * kRadius);
    painter->drawText(box, Qt::AlignCenter, m_number);
}

// Qt reports position changes only while ItemSendsGeometryChanges is set. build sets that flag
// after the first setPos, so placing a node neither clamps it nor counts as a drag.
QVariant NodeItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // A drag stops at the edge of the range a design file holds.
    if (change == ItemPositionChange) {
        // The value returned here replaces the position asked for, before the node moves.
        constexpr qreal limit = compute::kMaxNodePlace;
        const QPointF to = value.toPointF();
        return QPointF(std::clamp(to.x(), -limit, limit), std::clamp(to.y(), -limit, limit));
    }
    // By now pos() is the new place, which the lines read through nodeCentre when the scene
    // redraws them.
    if (change == ItemPositionHasChanged && m_scene)
        m_scene->nodeDragged(m_station);
    return QGraphicsItem::itemChange(change, value);
}

void NodeItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Kept to tell a click from a drag when the button is released.
    m_pressPos = pos();
    QGraphicsItem::mousePressEvent(event);
}

void NodeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The base handler runs first, so that the move is finished before the positions are compared.
    QGraphicsItem::mouseReleaseEvent(event);
    if (!m_scene)
        return;
    // Any difference from the place of the press makes it a drop; without one it is a click, which
    // picks the station.
    if (pos() != m_pressPos)
        m_scene->nodeDropped(m_station);
    else
        m_scene->nodeReleased(m_station);
}

// Lines

LineItem::LineItem(const compute::DiagramRelation &relation, NetworkScene *scene)
    : m_scene(scene), m_relation(relation)
{
    // The constructor reads the diagram, the options and the node centres from the scene, so all
    // of them must be in place before a line is made. m_pen and m_z keep the plain look, to which
    // setStrong returns.
    setData(kRoleKey, static_cast<int>(Role::Line));
    setData(kPairAKey, relation.a);
    setData(kPairBKey, relation.b);
    m_pen = relationPen(relation, scene->diagram().stage, scene->options().byLinkChange);
    setPen(m_pen);
    setToolTip(relationTip(relation, scene->diagram()));
    m_z = zFor(relation);
    setZValue(m_z);
    updatePath();
}

// One link gives 0.5, nine links 0.1; a line without a link count lies at 1.5, above every line
// that has one. All stay below the 1.9 of an emphasised line.
double LineItem::zFor(const compute::DiagramRelation &relation)
{
    // The heavier a line, the further down, so that thin lines stay visible on top of it.
    return relation.links ? 1.0 / (1 + *relation.links) : 1.5;
}

// Starts from m_pen and not from the current pen, so calling it twice does not widen the line
// twice.
void LineItem::setStrong(bool strong)
{
    if (!strong) {
        setPen(m_pen);
        setZValue(m_z);
        return;
    }
    QPen pen = m_pen;
    // The fixed addition helps thin lines and the factor wide ones: 1.0 becomes 2.5 and 10 becomes
    // 16, and at 2.5 both rules give 4.
    pen.setWidthF(std::max(m_pen.widthF() * 1.6, m_pen.widthF() + 1.5));
    setPen(pen);
    // Above every other line, below the labels.
    setZValue(1.9);
}

// The plate carries a copy of the tip of its line, so both have to be renewed together.
void LineItem::setItu(const std::optional<compute::ItuLinkSet> &itu)
{
    m_relation.itu = itu;
    setToolTip(relationTip(m_relation, m_scene->diagram()));
    if (m_label)
        m_label->setToolTip(toolTip());
}

// Meant for a relation with the same ends, kind and via: the path is left as it is. Pen and depth
// return to the plain look, so the emphasis of a picked station has to be applied again
// afterwards, which setDiagram does through showPick.
void LineItem::setRelation(const compute::DiagramRelation &relation, bool sameTip)
{
    // Compared before m_relation is overwritten below; the tip is written again only if its own
    // figures or the texts shared by all tips have changed.
    if (!sameTip || !sameFigures(m_relation, relation))
        setToolTip(relationTip(relation, m_scene->diagram()));
    m_relation = relation;
    m_pen = relationPen(relation, m_scene->diagram().stage, m_scene->options().byLinkChange);
    setPen(m_pen);
    m_z = zFor(relation);
    setZValue(m_z);
}

QString LineItem::labelText() const
{
    return labelText(m_relation);
}

// Links come first, then the load: 12 links for a load of 340 read "12 / 340", and a moved load of
// 340 reads "(340)". An empty text means that the line gets no plate. Static, so that sameShape
// can ask it about a relation that has no item yet.
QString LineItem::labelText(const compute::DiagramRelation &r)
{
    if (r.kind == compute::RelationKind::Direct && r.load && r.links)
        return QStringLiteral("%1 / %2").arg(*r.links).arg(*r.load);
    if (r.kind == compute::RelationKind::Moved && r.load)
        return QStringLiteral("(%1)").arg(*r.load);
    return {};
}

// A line bends only if there is a separate node to pass through. With no via, one that is an end
// of the line, or one without a node, it is straight; control() is meaningful only when this is
// true.
bool LineItem::curved() const
{
    const int via = m_relation.via;
    return m_relation.kind != compute::RelationKind::Direct && via != 0 && via != m_relation.a &&
           via != m_relation.b && m_scene->node(via);
}

// The control point of the quadratic curve that passes through the transit node halfway.
QPointF LineItem::control() const
{
    // Halfway the curve lies at (a + 2c + b) / 4; setting this to the transit node v gives c = 2v
    // − (a + b) / 2. For ends (0, 0) and (100, 0) and v = (50, 40) the control point is (50, 80),
    // and the middle comes out at (50, 40) again.
    const QPointF a = m_scene->nodeCentre(m_relation.a);
    const QPointF b = m_scene->nodeCentre(m_relation.b);
    return 2 * m_scene->nodeCentre(m_relation.via) - (a + b) / 2;
}

// t runs from 0 at station a to 1 at station b. On a curve it is the parameter and not a share of
// the length, but 0.5 is still the transit node.
QPointF LineItem::pointAt(double t) const
{
    const QPointF a = m_scene->nodeCentre(m_relation.a);
    const QPointF b = m_scene->nodeCentre(m_relation.b);
    if (!curved())
        return a + (b - a) * t;
    return (1 - t) * (1 - t) * a + 2 * t * (1 - t) * control() + t * t * b;
}

QPointF LineItem::directionAt(double t) const
{
    const QPointF a = m_scene->nodeCentre(m_relation.a);
    const QPointF b = m_scene->nodeCentre(m_relation.b);
    QPointF d = b - a;
    // The derivative of the curve in pointAt; the two have to change together, as placeLabels
    // shifts plates at right angles to this direction.
    if (curved())
        d = 2 * (1 - t) * (control() - a) + 2 * t * (b - control());
    const double length = std::hypot(d.x(), d.y());
    // Where the ends coincide there is no direction; a horizontal one is given, so that callers
    // can always rely on unit length.
    return length > 0 ? d / length : QPointF(1, 0);
}

// Has to run again whenever an end or the transit node moves. The line item itself stays at the
// origin, so scene positions can be used as its own coordinates.
void LineItem::updatePath()
{
    QPainterPath path(m_scene->nodeCentre(m_relation.a));
    if (curved())
        path.quadTo(control(), m_scene->nodeCentre(m_relation.b));
    else
        path.lineTo(m_scene->nodeCentre(m_relation.b));
    setPath(path);
}

QPainterPath LineItem::shape() const
{
    // Thin lines are hard to hit with the mouse.
    QPainterPathStroker stroker;
    // The strip that takes the mouse is at least 8 units wide, wherever the drawn line is thinner.
    stroker.setWidth(std::max(pen().widthF(), 8.0));
    return stroker.createStroke(path());
}

void LineItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    emit m_scene->lineClicked(m_relation.a, m_relation.b);
    // Accepted, so that the press does not go on to items lying underneath.
    event->accept();
}

// Labels

LabelItem::LabelItem(const QString &text, const QFont &font, const QRectF &rect)
    : m_text(text), m_font(font), m_rect(rect)
{
    // The rectangle is centred on the origin, as labelRect makes it, so setPos puts the middle of
    // the plate at the given point.
    setData(kRoleKey, static_cast<int>(Role::LineLabel));
    setZValue(2);
}

void LabelItem::setText(const QString &text, const QRectF &rect)
{
    // Qt has to be told before the bounding rectangle changes, or its index keeps the old one;
    // that call also repaints. With the same rectangle and a new text a plain repaint is enough,
    // and with neither changed nothing is done.
    if (rect != m_rect) {
        prepareGeometryChange();
        m_rect = rect;
    } else if (text == m_text) {
        return;
    } else {
        update();
    }
    m_text = text;
}

QRectF LabelItem::boundingRect() const
{
    return m_rect;
}

void LabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QPen(QColor(0xBB, 0xBB, 0xBB), 0.8));
    painter->setBrush(QColor(255, 255, 255, 235));
    painter->drawRoundedRect(m_rect, 3, 3);
    painter->setPen(Qt::black);
    painter->setFont(m_font);
    painter->drawText(m_rect, Qt::AlignCenter, m_text);
}

void LabelItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The plate knows only its scene and the two station numbers build stored in its data; a press
    // on it counts as a press on its line.
    if (auto *s = qobject_cast<NetworkScene *>(scene()))
        emit s->lineClicked(data(kPairAKey).toInt(), data(kPairBKey).toInt());
    event->accept();
}

// The scene

NetworkScene::NetworkScene(QObject *parent) : QGraphicsScene(parent)
{
    setBackgroundBrush(Qt::white);
}

// The base class deletes the items only after the members of this class are gone, so a position
// report arriving then would use a destroyed list of nodes.
NetworkScene::~NetworkScene()
{
    // Items call back into the scene while it takes them down.
    for (NodeItem *n : m_nodes)
        if (n)
            n->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
}

NodeItem *NetworkScene::node(int station) const
{
    // Numbers count from 1; 0 (no station) and numbers beyond the list give null, which callers
    // use as the test for a missing station.
    if (station < 1 || station > static_cast<int>(m_nodes.size()))
        return nullptr;
    return m_nodes[static_cast<size_t>(station - 1)];
}

// A missing node counts as lying at the origin.
QPointF NetworkScene::nodeCentre(int station) const
{
    const NodeItem *n = node(station);
    return n ? n->pos() : QPointF();
}

LineItem *NetworkScene::line(int a, int b) const
{
    // The ends may be given in either order; the lookup compares with the smaller number first, as
    // the relations are expected to hold them.
    if (a > b)
        std::swap(a, b);
    for (LineItem *l : m_lines)
        if (l->relation().a == a && l->relation().b == b)
            return l;
    return nullptr;
}

QRectF NetworkScene::pictureRect() const
{
    // Whole units, so that an image of any scale shows the same part of the picture.
    return QRectF(itemsBoundingRect().adjusted(-16, -16, 16, 16).toAlignedRect());
}

// Compares what addLegend makes its choices by. A new input of the legend needs a field here and
// in legendKey, or updateInPlace leaves the old legend standing.
bool NetworkScene::LegendKey::operator==(const LegendKey &o) const
{
    return stage == o.stage && linkSource == o.linkSource && showTransit == o.showTransit &&
           byLinkChange == o.byLinkChange && anyOther == o.anyOther &&
           anyWithoutLoad == o.anyWithoutLoad;
}

std::vector<NetworkScene::NodeLook>
NetworkScene::nodeLooks(const compute::NodePositions &positions) const
{
    const compute::Diagram &diagram = m_diagram;
    const int n = static_cast<int>(diagram.stations.size());
    // Indexed by station number, so slot 0 stays unused and the size is n + 1.
    std::vector<int> relationCount(static_cast<size_t>(n) + 1, 0);
    std::vector<int64_t> linkCount(static_cast<size_t>(n) + 1, 0);
    // Counts over all direct relations of the diagram, including those that minLoad keeps out of
    // the picture; the tip tells about the network, not about what is drawn.
    for (const compute::DiagramRelation &r : diagram.relations)
        if (r.kind == compute::RelationKind::Direct && r.a <= n && r.b <= n) {
            ++relationCount[static_cast<size_t>(r.a)];
            ++relationCount[static_cast<size_t>(r.b)];
            linkCount[static_cast<size_t>(r.a)] += r.links.value_or(0);
            linkCount[static_cast<size_t>(r.b)] += r.links.value_or(0);
        }

    // A node placed by hand keeps its place in either layout.
    std::vector<compute::NodePosition> layoutPlaces;
    // For the circle the list stays empty, which makes placeOf use circlePosition. The coordinate
    // layout is given the radius the circle would have, so both layouts are of a similar scale.
    if (diagram.layout == compute::PictureLayout::Coordinates) {
        std::vector<std::optional<compute::Coordinate>> places;
        places.reserve(diagram.stations.size());
        for (const compute::DiagramStation &s : diagram.stations)
            places.push_back(s.place);
        layoutPlaces =
            compute::coordinateLayout(places, static_cast<int>(circleRadius(n)), kCityGap);
    }
    auto placeOf = [&](int k) {
        if (k >= 1 && k <= static_cast<int>(layoutPlaces.size())) {
            const compute::NodePosition &p = layoutPlaces[static_cast<size_t>(k - 1)];
            return QPointF(p.x, p.y);
        }
        return circlePosition(k, n);
    };

    std::vector<NodeLook> looks;
    looks.reserve(diagram.stations.size());
    for (const compute::DiagramStation &s : diagram.stations) {
        NodeLook look;
        // A stored position wins over both layouts, so only nodes never moved by hand follow a
        // change of the layout.
        const auto stored = positions.find(s.number);
        look.centre = stored != positions.end() ? QPointF(stored->second.x, stored->second.y)
                                                : placeOf(s.number);
        // The three texts go in with one call of arg, which replaces their markers together; one
        // after the other, a station name containing "%3" would itself be taken for a marker.
        look.tip =
            tr(compute::kTipStation).arg(s.number).arg(text(s.name), text(s.index), text(s.type));
        if (diagram.stage != compute::DiagramStage::Design)
            look.tip += u'\n' + tr(compute::kTipStationLinks)
                                    .arg(relationCount[static_cast<size_t>(s.number)])
                                    .arg(linkCount[static_cast<size_t>(s.number)]);
        // Index and name beside the node.
        look.caption = captionPart(s.index);
        if (!s.name.empty())
            look.caption += u'\n' + captionPart(s.name);
        looks.push_back(std::move(look));
    }
    return looks;
}

// The pointers lead into m_diagram.relations and hold only until the diagram is replaced. The
// order of the relations is kept, because sameShape compares by place and setItuCheck walks both
// lists side by side.
std::vector<const compute::DiagramRelation *> NetworkScene::drawnRelations() const
{
    const int n = static_cast<int>(m_diagram.stations.size());
    auto drawnStation = [n](int k) { return k >= 1 && k <= n; };
    std::vector<const compute::DiagramRelation *> drawn;
    drawn.reserve(m_diagram.relations.size());
    for (const compute::DiagramRelation &r : m_diagram.relations) {
        if (!drawnStation(r.a) || !drawnStation(r.b))
            continue;
        if (r.kind == compute::RelationKind::Transit && !m_options.showTransit)
            continue;
        // A relation without a load passes whatever the limit, so unknown figures are not hidden
        // as small ones.
        if (r.load && *r.load < m_options.minLoad)
            continue;
        drawn.push_back(&r);
    }
    return drawn;
}

void NetworkScene::setDiagram(const compute::Diagram &diagram,
                              const compute::NodePositions &positions, const SceneOptions &options)
{
    // The previous diagram is kept just long enough to see whether the texts shared by the tips
    // have changed. The members must be set before the next calls, which read them.
    const compute::Diagram drawnBefore = std::exchange(m_diagram, diagram);
    m_options = options;
    const std::vector<NodeLook> looks = nodeLooks(positions);
    const std::vector<const compute::DiagramRelation *> drawn = drawnRelations();
    if (sameShape(looks, drawn))
        updateInPlace(looks, drawn, sameTipTexts(drawnBefore, m_diagram));
    else
        build(looks, drawn);
    // Comes after either way of drawing, as both leave the lines in their plain look. It also
    // resets the pick of a station that does not exist, so drawnFrom has to follow it to record
    // the options as they really apply.
    showPick(options.picked);
    drawnFrom(positions);
}

void NetworkScene::drawnFrom(const compute::NodePositions &positions)
{
    // A picture is the same function of what it is drawn from however it was reached (a new
    // scene draws what one updated in place does).
    const auto same = std::find_if(m_recent.begin(), m_recent.end(), [&](const Drawn &d) {
        return d.positions == positions && sameOptions(d.options, m_options) &&
               sameDiagram(d.diagram, m_diagram);
    });
    if (same != m_recent.end()) {
        // Read before the rotation, after which the iterator points at a different entry. The
        // rotation brings the match to the front: A B C D with a match at C becomes C A B D.
        m_contentKey = same->key;
        std::rotate(m_recent.begin(), same, same + 1);
        return;
    }
    m_contentKey = ++m_lastKey;
    // The list is ordered by last use, so the entry dropped at the limit is the one not shown for
    // the longest time.
    if (m_recent.size() == kRecentPictures)
        m_recent.pop_back();
    m_recent.insert(m_recent.begin(), Drawn{m_diagram, positions, m_options, m_contentKey});
}

// The new key is not entered in m_recent: the picture no longer matches any recorded input.
// Setting an earlier diagram again may still bring back that picture's own key.
void NetworkScene::changedInPlace()
{
    m_contentKey = ++m_lastKey;
}

bool NetworkScene::sameShape(const std::vector<NodeLook> &looks,
                             const std::vector<const compute::DiagramRelation *> &drawn) const
{
    // An empty diagram in a scene without nodes passes as the same shape; updateInPlace then adds
    // the legend if there is none.
    if (m_nodes.size() != looks.size() || m_lines.size() != drawn.size())
        return false;
    for (size_t i = 0; i < looks.size(); ++i) {
        const NodeItem *node = m_nodes[i];
        const compute::DiagramStation &s = m_diagram.stations[i];
        // Positions are compared as the items have them. A node dragged to x = 10.4 whose stored
        // place is 10 makes a new shape, so the scene is built again with the node at the stored
        // place.
        if (node->station() != s.number || node->kind() != s.kind ||
            node->pos() != looks[i].centre || node->caption() != looks[i].caption ||
            bool(node->flags() & QGraphicsItem::ItemIsMovable) != m_options.movableNodes)
            return false;
    }
    // Labels stack in the order of their lines: a line that gains or loses one is a new shape.
    for (size_t i = 0; i < drawn.size(); ++i) {
        // Kind and via belong to the shape because they decide the path, which an update in place
        // does not compute again; the figures may differ.
        const compute::DiagramRelation &now = m_lines[i]->relation();
        const compute::DiagramRelation &next = *drawn[i];
        if (now.a != next.a || now.b != next.b || now.kind != next.kind || now.via != next.via ||
            (m_lines[i]->label() != nullptr) != !LineItem::labelText(next).isEmpty())
            return false;
    }
    return true;
}

void NetworkScene::build(const std::vector<NodeLook> &looks,
                         const std::vector<const compute::DiagramRelation *> &drawn)
{
    // Silences position reports while the old nodes are taken down, as in the destructor.
    for (NodeItem *n : m_nodes)
        if (n)
            n->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // The pointers go before clear() deletes the items behind them, so that nothing called
    // meanwhile reaches a deleted one through node().
    m_nodes.clear();
    m_lines.clear();
    m_legend = nullptr;
    m_notice = nullptr;
    // Everything is painted anew once, not item by item.
    update();
    clear();

    // Building is much faster without the index; the view turns it back on as it needs it.
    const ItemIndexMethod index = itemIndexMethod();
    setItemIndexMethod(NoIndex);

    const QFont indexFont = pictureFont(11, true);
    m_nodes.reserve(looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
        const compute::DiagramStation &s = m_diagram.stations[i];
        const NodeLook &look = looks[i];
        auto *item = new NodeItem(s, this);
        // Placed before the flags are set, so that itemChange reports no drag for a picture that
        // is only half built.
        item->setPos(look.centre);
        item->setToolTip(look.tip);
        if (m_options.movableNodes) {
            item->setFlag(QGraphicsItem::ItemIsMovable);
            item->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
            item->setCursor(QCursor(Qt::OpenHandCursor));
        }
        addItem(item);
        m_nodes.push_back(item);

        // Index and name beside the node, away from the middle of the picture.
        auto *label = new QGraphicsSimpleTextItem(item);
        // placeCaptions finds the caption among the children by this role.
        label->setData(kRoleKey, static_cast<int>(Role::NodeLabel));
        label->setData(kStationKey, s.number);
        label->setFont(indexFont);
        label->setText(look.caption);
        label->setToolTip(look.tip);
        item->setCaption(label);
    }

    // Lines come after all nodes, as each path is computed from the centres of its ends.
    m_lines.reserve(drawn.size());
    for (const compute::DiagramRelation *r : drawn) {
        auto *line = new LineItem(*r, this);
        addItem(line);
        m_lines.push_back(line);
    }
    // Captions take their places first; placeLabels then treats them as obstacles.
    placeCaptions();
    const QFont font = pictureFont(11);
    for (LineItem *line : m_lines) {
        const QString t = line->labelText();
        if (t.isEmpty())
            continue;
        // The plate is made at the origin and gets its place from placeLabels once all plates
        // exist.
        auto *label = new LabelItem(t, font, labelRect(t));
        label->setData(kPairAKey, line->relation().a);
        label->setData(kPairBKey, line->relation().b);
        label->setToolTip(line->toolTip());
        addItem(label);
        line->setLabel(label);
    }
    placeLabels();
    m_legendKey = legendKey();
    // At this point the scene holds only the network, so its bounds are the network's; for the
    // notice below they include the legend as well. updateInPlace forms the same two rectangles by
    // hand and must follow any change here.
    addLegend(itemsBoundingRect());
    if (!m_options.notice.isEmpty())
        addNotice(m_options.notice, itemsBoundingRect());
    setItemIndexMethod(index);
    setSceneRect(pictureRect());
}

void NetworkScene::updateInPlace(const std::vector<NodeLook> &looks,
                                 const std::vector<const compute::DiagramRelation *> &drawn,
                                 bool sameTipTexts)
{
    // The nodes and their captions stay where they are; only their tips tell the figures.
    for (size_t i = 0; i < looks.size(); ++i) {
        NodeItem *node = m_nodes[i];
        if (node->toolTip() != looks[i].tip) {
            node->setToolTip(looks[i].tip);
            node->captionItem()->setToolTip(looks[i].tip);
        }
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        LineItem *line = m_lines[i];
        // The relation is set before the text and the tip are read below, since both come from the
        // line.
        line->setRelation(*drawn[i], sameTipTexts);
        if (LabelItem *label = line->label()) {
            const QString t = line->labelText();
            label->setText(t, labelRect(t));
            if (label->toolTip() != line->toolTip())
                label->setToolTip(line->toolTip());
        }
    }
    // New figures make plates of new widths, which may move every later label.
    placeLabels();

    // The legend stands left of the network, the notice above everything.
    const LegendKey key = legendKey();
    // Deleting the frame takes its rows with it and removes it from the scene; a new one is made
    // below from the new diagram and options.
    if (m_legend && !(key == m_legendKey)) {
        delete m_legend;
        m_legend = nullptr;
    }
    m_legendKey = key;
    // Summed over nodes, lines and plates only: the bounds of the whole scene would include the
    // old legend and notice and push them further out at each update.
    const QRectF network = networkRect();
    if (!m_legend)
        addLegend(network);
    else
        placeLegend(network);
    // This also removes the notice when the new text is empty, as no new one is added then.
    if (m_notice && m_notice->text() != m_options.notice) {
        delete m_notice;
        m_notice = nullptr;
    }
    if (!m_options.notice.isEmpty()) {
        QRectF all = network;
        // The legend counts with its texts and symbols and not only with its frame, as it does in
        // the bounds build takes from the scene.
        all |= m_legend->sceneBoundingRect();
        for (const QGraphicsItem *child : m_legend->childItems())
            all |= child->sceneBoundingRect();
        if (!m_notice)
            addNotice(m_options.notice, all);
        else
            placeNotice(all);
    }
    setSceneRect(pictureRect());
}

NetworkScene::LegendKey NetworkScene::legendKey() const
{
    LegendKey key;
    key.stage = m_diagram.stage;
    key.linkSource = m_diagram.linkSource;
    key.showTransit = m_options.showTransit;
    key.byLinkChange = m_options.byLinkChange;
    // Tests the same condition as addLegend does for its extra row; the next one decides the row
    // for lines without a load.
    key.anyOther = std::any_of(
        m_diagram.stations.begin(), m_diagram.stations.end(),
        [](const compute::DiagramStation &s) { return s.kind == compute::StationKind::Other; });
    key.anyWithoutLoad = std::any_of(m_diagram.relations.begin(), m_diagram.relations.end(),
                                     [](const compute::DiagramRelation &r) {
                                         return r.kind == compute::RelationKind::Direct && !r.load;
                                     });
    return key;
}

// Both in the order the items were added, as the scene's own sum of them while it is built.
QRectF NetworkScene::networkRect() const
{
    QRectF rect;
    for (const NodeItem *n : m_nodes) {
        rect |= n->sceneBoundingRect();
        for (const QGraphicsItem *child : n->childItems())
            rect |= child->sceneBoundingRect();
    }
    for (const LineItem *line : m_lines)
        rect |= line->sceneBoundingRect();
    for (const LineItem *line : m_lines)
        if (line->label())
            rect |= line->label()->sceneBoundingRect();
    return rect;
}

QRectF NetworkScene::labelRect(const QString &text)
{
    // A text keeps its rectangle for the life of the scene, so repeated figures are not measured
    // again at each update.
    const auto known = m_labelRects.constFind(text);
    if (known != m_labelRects.cend())
        return *known;
    if (!m_labelMetrics)
        m_labelMetrics = std::make_unique<QFontMetricsF>(pictureFont(11));
    // A text 50 wide in a font 13 high gives a plate of 56 by 15, from (−28, −7.5), centred on the
    // origin.
    const double w = m_labelMetrics->horizontalAdvance(text) + 6;
    const double h = m_labelMetrics->height() + 2;
    const QRectF rect(-w / 2, -h / 2, w, h);
    m_labelRects.insert(text, rect);
    return rect;
}

// The way for a pick made after drawing: it needs a new content key, while setDiagram uses
// showPick alone and finds its key afterwards.
void NetworkScene::pick(int station)
{
    showPick(station);
    changedInPlace();
}

void NetworkScene::showPick(int station)
{
    // 0 means that nothing is picked; a station without a node is treated the same.
    if (!node(station))
        station = 0;
    m_options.picked = station;
    // Indexed by station number. With nothing picked every entry starts out true, so all nodes are
    // shown in full.
    std::vector<bool> near(m_nodes.size() + 1, station == 0);
    if (station)
        near[static_cast<size_t>(station)] = true;
    for (LineItem *line : m_lines) {
        const compute::DiagramRelation &r = line->relation();
        const bool related = station != 0 && (r.a == station || r.b == station);
        if (related) {
            near[static_cast<size_t>(r.a)] = true;
            near[static_cast<size_t>(r.b)] = true;
        }
        // Called for every line, related or not, so that the lines of the station picked before
        // return to their plain look.
        line->setStrong(related);
        const double opacity = station == 0 || related ? 1.0 : kFadedOpacity;
        line->setOpacity(opacity);
        if (line->label())
            line->label()->setOpacity(opacity);
    }
    // The picked station and those at the other ends of its lines stay opaque; the others fade
    // half as much as the lines, so their numbers can still be read.
    for (NodeItem *n : m_nodes)
        n->setOpacity(near[static_cast<size_t>(n->station())] ? 1.0 : 2 * kFadedOpacity);
}

void NetworkScene::placeCaptions()
{
    // A caption stands beside its node, away from the middle of the picture where it can, and
    // never over another node; among the places that cover none it takes the one that touches
    // the fewest captions already placed.
    const double r = NodeItem::kRadius + 3;
    std::vector<QRectF> nodes;
    nodes.reserve(m_nodes.size());
    for (NodeItem *n : m_nodes)
        nodes.push_back(QRectF(n->pos() - QPointF(r, r), QSizeF(2 * r, 2 * r)));
    RectIndex placed;
    // One unit more than the half side of the node boxes above, so a caption straight beside its
    // own node does not count as covering it.
    const double gap = NodeItem::kRadius + 4;
    for (NodeItem *n : m_nodes) {
        QGraphicsItem *caption = nullptr;
        for (QGraphicsItem *child : n->childItems())
            if (child->data(kRoleKey).toInt() == static_cast<int>(Role::NodeLabel))
                caption = child;
        if (!caption)
            continue;
        const QRectF box = caption->boundingRect();
        const QPointF centre = n->pos();
        const double length = std::hypot(centre.x(), centre.y());
        // A node in the very middle has no way outward; its caption goes below it, as y grows
        // downwards.
        const QPointF outward = length < 1 ? QPointF(0, 1) : centre / length;
        // The way out of the middle first, then the eight points of the compass nearest it.
        std::vector<QPointF> ways{outward};
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            ways.emplace_back(std::cos(a), std::sin(a));
        }
        // Larger dot products mean directions closer to outward. The sort leaves out the first
        // entry, which is the outward direction itself.
        std::stable_sort(ways.begin() + 1, ways.end(), [&](const QPointF &p, const QPointF &q) {
            return QPointF::dotProduct(p, outward) > QPointF::dotProduct(q, outward);
        });
        double bestCost = 1e18;
        QPointF best;
        for (size_t i = 0; i < ways.size(); ++i) {
            const QPointF d = ways[i];
            // The box's point nearest the node lies on the ray out of the node.
            const QPointF at(d.x() * gap - box.width() / 2 + d.x() * box.width() / 2,
                             d.y() * gap - box.height() / 2 + d.y() * box.height() / 2);
            const QRectF rect = box.translated(centre + at);
            int covered = 0;
            for (const QRectF &other : nodes)
                if (other.intersects(rect))
                    ++covered;
            int touching = 0;
            int clashing = 0;
            placed.count(rect, touching, clashing);
            // The weights rank the faults: a covered node outweighs clashes, a clash outweighs a
            // few touches, and the place in the list (at most 8) decides only between equals. The
            // third way with one touch costs 12; the first with one clash costs 110, as a clash is
            // a touch too.
            const double cost = covered * 10000.0 + clashing * 100.0 + touching * 10.0 + i;
            if (cost < bestCost) {
                bestCost = cost;
                best = at;
            }
            // The way out of the middle stays unless it covers a node or another caption.
            if (covered == 0 && clashing == 0)
                break;
        }
        caption->setPos(best);
        // Recorded for the captions still to come, so stations earlier in the list choose first.
        placed.add(caption->sceneBoundingRect());
    }
}

void NetworkScene::setItuCheck(const compute::ItuCheck &check)
{
    // The tips change and so does m_diagram, so the picture no longer matches the one recorded
    // under the old key.
    changedInPlace();
    // Cleared first, so that a relation the new check says nothing about does not keep the figures
    // of an earlier one.
    for (compute::DiagramRelation &r : m_diagram.relations)
        r.itu.reset();
    compute::addItuCheck(m_diagram, check);
    // Both in the order of the relations, the lines skipping those not drawn.
    auto r = m_diagram.relations.begin();
    // One pass is enough as both lists have the same order. With relations 1–2, 1–3 and 2–3 of
    // which 1–3 is not drawn, the second line, 2–3, makes the walk step over 1–3. A line order
    // different from drawnRelations would end the walk too early.
    for (LineItem *line : m_lines) {
        while (r != m_diagram.relations.end() &&
               (r->a != line->relation().a || r->b != line->relation().b))
            ++r;
        if (r == m_diagram.relations.end())
            break;
        line->setItu(r->itu);
    }
}

void NetworkScene::placeLabels()
{
    // Nodes may never be covered; station captions and other labels may be touched but not
    // covered by more than half their height.
    std::vector<QRectF> nodes;
    nodes.reserve(m_nodes.size());
    RectIndex placed;
    // The same margin around the nodes as in placeCaptions.
    const double r = NodeItem::kRadius + 3;
    for (NodeItem *n : m_nodes) {
        nodes.push_back(QRectF(n->pos() - QPointF(r, r), QSizeF(2 * r, 2 * r)));
        for (QGraphicsItem *child : n->childItems())
            placed.add(child->sceneBoundingRect());
    }
    auto coversNode = [&](const QRectF &rect) {
        return std::any_of(nodes.begin(), nodes.end(),
                           [&](const QRectF &node) { return node.intersects(rect); });
    };

    // The places along the line nearest its middle first; a label that finds none clear of
    // the others there looks further out.
    static const double shares[] = {0.5, 0.42, 0.58, 0.34, 0.66, 0.26, 0.74, 0.18, 0.82};
    // Distances from the line at right angles to it: on the line itself first, then 13 and 26
    // units to either side.
    static const double offsets[] = {0, 13, -13, 26, -26};
    for (LineItem *line : m_lines) {
        LabelItem *label = line->label();
        if (!label)
            continue;
        const QRectF box = label->boundingRect();
        double bestCost = 1e18;
        int bestClashes = 0;
        QPointF best;
        bool found = false;
        for (double share : shares) {
            const QPointF p = line->pointAt(share);
            const QPointF d = line->directionAt(share);
            // The direction turned by a quarter; being of unit length, it makes the offsets true
            // distances.
            const QPointF normal(-d.y(), d.x());
            for (double offset : offsets) {
                const QPointF c = p + normal * offset;
                const QRectF rect = box.translated(c);
                // Places over a node are left out altogether instead of being given a cost, so
                // found can stay false.
                if (coversNode(rect))
                    continue;
                int touching = 0;
                int clashing = 0;
                placed.count(rect, touching, clashing);
                // The place along the line adds at most 3.2 and the offset at most 2.6, so they
                // only choose between places equally free of others: share 0.58 at offset −13
                // costs 0.8 + 1.3 = 2.1, a single touch 100 and a clash 1100.
                const double cost = clashing * 1000.0 + touching * 100.0 +
                                    std::abs(share - 0.5) * 10 + std::abs(offset) * 0.1;
                if (cost < bestCost) {
                    bestCost = cost;
                    bestClashes = clashing;
                    best = c;
                    found = true;
                }
                // Only the middle of the line itself, free of everything, costs 0. Otherwise all
                // places are tried and the cheapest is taken.
                if (cost == 0)
                    break;
            }
            if (found && bestCost == 0)
                break;
        }
        if (!found || bestClashes > 0) {
            // Nodes or labels crowd the whole line: look around its middle in widening rings
            // for the nearest place clear of them.
            const QPointF middle = line->pointAt(0.5);
            bool clear = false;
            // Rings 8 units apart up to 960 units out, each tried every 15°. The first place
            // without a clash ends the search; touches are accepted here. If none is found, the
            // best place along the line stays, clash and all.
            for (int ring = 1; ring <= 120 && !clear; ++ring)
                for (int step = 0; step < 24 && !clear; ++step) {
                    const double a = step * kPi / 12;
                    const QPointF c = middle + QPointF(std::cos(a), std::sin(a)) * (ring * 8.0);
                    const QRectF rect = box.translated(c);
                    if (coversNode(rect))
                        continue;
                    int touching = 0;
                    int clashing = 0;
                    placed.count(rect, touching, clashing);
                    if (clashing == 0) {
                        best = c;
                        found = clear = true;
                    }
                }
            // Nodes covered every place tried, so the plate goes above the whole network, level
            // with the middle of its line.
            if (!found) {
                QRectF all;
                for (const QRectF &node : nodes)
                    all |= node;
                best = QPointF(middle.x(), all.top() - box.height());
            }
        }
        label->setPos(best);
        // Later plates avoid this one, so the result depends on the order of the lines; build and
        // updateInPlace go through them in the same order and come to the same places.
        placed.add(box.translated(best));
    }
}

void NetworkScene::addLegend(const QRectF &network)
{
    const QFont font = pictureFont(11);
    const QFont heading = pictureFont(11, true);
    // All parts are children of this frame, which joins the scene only at the end, so they are
    // added and later moved or deleted with it.
    auto *frame = new QGraphicsRectItem();
    frame->setData(kRoleKey, static_cast<int>(Role::Legend));
    frame->setPen(QPen(QColor(0xBB, 0xBB, 0xBB), 1));
    frame->setBrush(QColor(0xFA, 0xFA, 0xFA));
    frame->setZValue(4);

    double y = 8;
    double width = 0;
    // Writes at the current y without moving it on; callers advance y themselves. The widest text
    // decides the width of the frame.
    auto addText = [&](const QString &t, const QFont &f, double x) {
        auto *item = new QGraphicsSimpleTextItem(t, frame);
        item->setFont(f);
        item->setPos(x, y);
        width = std::max(width, x + item->boundingRect().width());
        return item;
    };
    // The symbol is centred at x = 22, so a line symbol, 28 long, spans 8 to 36 and leaves a gap
    // before the text at 44.
    auto row = [&](QGraphicsItem *symbol, const QString &t) {
        symbol->setParentItem(frame);
        symbol->setPos(22, y + 8);
        addText(t, font, 44);
        y += 20;
    };
    auto lineSymbol = [&](const QPen &pen) {
        auto *item = new QGraphicsLineItem(-14, 0, 14, 0);
        item->setPen(pen);
        return item;
    };

    QString title = tr(compute::kPictureTitle) + QStringLiteral(" — ");
    switch (m_diagram.stage) {
    case compute::DiagramStage::Design:
        title += tr(compute::kPictureDesign);
        break;
    case compute::DiagramStage::Structure:
        title += tr(compute::kPictureBefore);
        break;
    case compute::DiagramStage::Optimised:
        title += tr(compute::kPictureAfter);
        break;
    }
    // A design has no link counts, so where they come from is told only for the other stages.
    if (m_diagram.stage != compute::DiagramStage::Design)
        title +=
            QStringLiteral(", ") + tr(m_diagram.linkSource == compute::LinkSource::WithReservation
                                          ? compute::kPictureWithReservation
                                          : compute::kPictureWithoutReservation);
    addText(title, heading, 8);
    y += 24;

    addText(tr(compute::kLegendTypes), heading, 8);
    y += 18;
    for (compute::StationKind kind : {compute::StationKind::Local, compute::StationKind::Trunk,
                                      compute::StationKind::Gsm, compute::StationKind::Nmt}) {
        auto *shape = new QGraphicsPathItem(kindShape(kind, 8));
        shape->setPen(QPen(Qt::black, 1));
        shape->setBrush(kindColor(kind));
        row(shape, tr(kindName(kind)));
    }
    const bool anyOther = std::any_of(
        m_diagram.stations.begin(), m_diagram.stations.end(),
        [](const compute::DiagramStation &s) { return s.kind == compute::StationKind::Other; });
    if (anyOther) {
        auto *shape = new QGraphicsPathItem(kindShape(compute::StationKind::Other, 8));
        shape->setPen(QPen(Qt::black, 1));
        shape->setBrush(kindColor(compute::StationKind::Other));
        row(shape, tr(compute::kLegendOtherType));
    }
    y += 6;

    addText(tr(compute::kLegendLines), heading, 8);
    y += 18;
    // The symbols take their pens from relationPen, which also draws the lines, so the legend
    // cannot drift from the picture. The relations made here have no figures and so get the pens
    // of lines without them.
    compute::DiagramRelation direct;
    if (m_diagram.stage == compute::DiagramStage::Design) {
        row(lineSymbol(relationPen(direct, m_diagram.stage)), tr(compute::kLegendDirect));
    } else if (std::any_of(m_diagram.relations.begin(), m_diagram.relations.end(),
                           [](const compute::DiagramRelation &r) {
                               return r.kind == compute::RelationKind::Direct && !r.load;
                           })) {
        row(lineSymbol(relationPen(direct, m_diagram.stage)), tr(compute::kLegendNoLoad));
    }
    compute::DiagramRelation transit;
    transit.kind = compute::RelationKind::Transit;
    if (m_options.showTransit)
        row(lineSymbol(relationPen(transit, m_diagram.stage)), tr(compute::kLegendTransit));
    // Moved relations are explained for this stage only.
    if (m_diagram.stage == compute::DiagramStage::Optimised) {
        compute::DiagramRelation moved;
        moved.kind = compute::RelationKind::Moved;
        row(lineSymbol(relationPen(moved, m_diagram.stage)), tr(compute::kLegendMoved));
    }
    // The colours stand either for the change of the links or for the load, so just one of the two
    // keys is shown.
    if (m_diagram.stage != compute::DiagramStage::Design && m_options.byLinkChange) {
        y += 6;
        addText(tr(compute::kLegendChange), heading, 8);
        y += 18;
        for (const auto &[change, caption] : {std::pair<int, const char *>{1, compute::kLegendMore},
                                              {-1, compute::kLegendFewer},
                                              {0, compute::kLegendSame}})
            row(lineSymbol(QPen(changeColor(change), 5, Qt::SolidLine, Qt::FlatCap)), tr(caption));
    } else if (m_diagram.stage != compute::DiagramStage::Design) {
        y += 6;
        addText(tr(compute::kLegendLoad), heading, 8);
        y += 18;
        const std::pair<compute::LoadBand, const char *> bands[] = {
            {compute::LoadBand::Low, compute::kLegendLow},
            {compute::LoadBand::Middle, compute::kLegendMiddle},
            {compute::LoadBand::High, compute::kLegendHigh}};
        for (const auto &[band, caption] : bands)
            row(lineSymbol(QPen(bandColor(band), 5, Qt::SolidLine, Qt::FlatCap)), tr(caption));
        addText(tr(compute::kLegendWidth), font, 8);
        y += 18;
        addText(tr(compute::kLegendLabel), font, 8);
        y += 18;
    }
    frame->setRect(0, 0, width + 10, y + 4);
    m_legend = frame;
    // Kept because placeLegend needs the width again when an update in place moves the legend to a
    // changed network.
    m_legendWidth = width;
    placeLegend(network);
    addItem(frame);
}

void NetworkScene::placeLegend(const QRectF &network)
{
    // The frame is 10 wider than its contents, and 40 units stay free beside the network. With the
    // network's left edge at −300 and contents 200 wide, the legend goes to −550 and ends at −340.
    m_legend->setPos(network.left() - m_legendWidth - 10 - 40, network.top());
}

void NetworkScene::addNotice(const QString &notice, const QRectF &all)
{
    auto *item = new QGraphicsSimpleTextItem(notice);
    item->setData(kRoleKey, static_cast<int>(Role::Notice));
    item->setFont(pictureFont(14, true));
    item->setBrush(QColor(0xD5, 0x5E, 0x00));
    // Set before placeNotice, which works on m_notice.
    m_notice = item;
    placeNotice(all);
    item->setZValue(5);
    addItem(item);
}

void NetworkScene::placeNotice(const QRectF &all)
{
    m_notice->setPos(all.left(), all.top() - m_notice->boundingRect().height() - 12);
}

// Runs at each step of a drag, after the node has its new position. The via is tested as well,
// since a curved line passes through that node without ending there.
void NetworkScene::nodeDragged(int station)
{
    changedInPlace();
    for (LineItem *line : m_lines) {
        const compute::DiagramRelation &r = line->relation();
        if (r.a != station && r.b != station && r.via != station)
            continue;
        line->updatePath();
        // The plate just follows the middle of its line, without the search of placeLabels; the
        // next setDiagram places all plates properly again.
        if (line->label())
            line->label()->setPos(line->pointAt(0.5));
    }
}

void NetworkScene::nodeReleased(int station)
{
    if (!m_options.movableNodes)
        return;
    // The pick shows at once, while the signal waits for the event loop, so that a receiver may
    // rebuild the scene after the node's mouse handler has returned. With the scene as the timer's
    // context, the call is dropped if the scene is gone by then.
    pick(station);
    QTimer::singleShot(0, this, [this, station] { emit nodeClicked(station); });
}

void NetworkScene::nodeDropped(int station)
{
    const NodeItem *n = node(station);
    if (!n)
        return;
    // Rounded to whole units, halves away from zero: 10.5 becomes 11 and −10.5 becomes −11. The
    // place is captured by value, as the node may have been replaced by the time the signal is
    // sent.
    const QPoint at(static_cast<int>(std::lround(n->pos().x())),
                    static_cast<int>(std::lround(n->pos().y())));
    // Whoever hears of it may draw the scene anew, which must not happen under the item's
    // own mouse handler.
    QTimer::singleShot(0, this, [this, station, at] { emit nodeMoved(station, at); });
}

} // namespace diagram
