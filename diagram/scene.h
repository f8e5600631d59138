#pragma once

#include "compute/design.h"
#include "compute/diagram.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QHash>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

namespace diagram {

class NodeItem;
class LineItem;
class LabelItem;

// What a picture item stands for; item->data(kRoleKey) holds it.
enum class Role { None, Node, NodeLabel, Line, LineLabel, Legend, Notice };
inline constexpr int kRoleKey = 0;
inline constexpr int kStationKey = 1; // nodes: the station number
inline constexpr int kPairAKey = 2;   // lines and their labels: the two station numbers
inline constexpr int kPairBKey = 3;

struct SceneOptions
{
    bool showTransit = true; // the dotted transit relations
    bool movableNodes = false;
    QString notice; // drawn above the picture when not empty
    // Lines coloured by the change of their links in a comparison of two variants instead of
    // by their load.
    bool byLinkChange = false;
    // Relations with a load below this (thousandths of an Erlang) are left out with their
    // labels; those without a load stay.
    int32_t minLoad = 0;
    // The station whose relations stand out, the rest faded; 0 for none.
    int picked = 0;
};

// How far apart the layout by coordinates keeps stations of one city, in picture units.
inline constexpr int kCityGap = 96;

// The opacity of what a picked station's relations leave in the background.
inline constexpr double kFadedOpacity = 0.15;

// The colours of the load bands, Okabe–Ito, which readers with every common colour vision
// deficiency tell apart.
QColor bandColor(compute::LoadBand band);

// Where station k of n sits when it has no stored place: on a circle in station order,
// clockwise from the top.
QPointF circlePosition(int k, int n);

// The signalling network as a picture: a node per station, a line per relation, labels that
// never cover a node, and a legend.
class NetworkScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit NetworkScene(QObject *parent = nullptr);
    ~NetworkScene() override;

    // Draws the diagram; stations without a place in positions sit on the circle. Where the
    // network keeps its shape (the same stations in the same places, the same lines) the items
    // take the new figures in place, so that only what changed is painted again; the picture
    // is the one a new scene would draw.
    void setDiagram(const compute::Diagram &diagram, const compute::NodePositions &positions,
                    const SceneOptions &options);
    const compute::Diagram &diagram() const { return m_diagram; }
    const SceneOptions &options() const { return m_options; }
    // Gives the picture on show the check by E.733 of check in place of the one it was drawn
    // with: only the lines' tips tell the check, so nothing is drawn anew.
    void setItuCheck(const compute::ItuCheck &check);

    // Station k's node and the centre it is drawn at; nullptr for a station not drawn.
    NodeItem *node(int station) const;
    QPointF nodeCentre(int station) const;
    const std::vector<LineItem *> &lines() const { return m_lines; }
    LineItem *line(int a, int b) const;

    // The rectangle every item fits in, with a margin; what an export draws.
    QRectF pictureRect() const;

    // Picks station's relations out, fading the rest; 0 shows everything alike.
    void pick(int station);
    int picked() const { return m_options.picked; }

    // Names what the picture shows: two pictures of one key are drawn alike. setDiagram given
    // what one of the last few pictures was drawn from gives that picture's key again (an undo
    // back to it); any other change (a pick, a node dragged, another check) gives a new key.
    quint64 contentKey() const { return m_contentKey; }

signals:
    // A node was dropped at a new place (sent once the mouse is released).
    void nodeMoved(int station, QPoint position);
    void lineClicked(int a, int b);
    // A node was clicked without being moved.
    void nodeClicked(int station);

private:
    friend class NodeItem;
    friend class LineItem;
    friend class LabelItem;
    // What a node is drawn with besides its shape.
    struct NodeLook
    {
        QPointF centre;
        QString caption;
        QString tip;
    };
    // What decides the legend's rows.
    struct LegendKey
    {
        compute::DiagramStage stage = compute::DiagramStage::Design;
        compute::LinkSource linkSource = compute::LinkSource::WithReservation;
        bool showTransit = true;
        bool byLinkChange = false;
        bool anyOther = false;
        bool anyWithoutLoad = false;
        bool operator==(const LegendKey &o) const;
    };
    // What a picture was drawn from, and its key.
    struct Drawn
    {
        compute::Diagram diagram;
        compute::NodePositions positions;
        SceneOptions options;
        quint64 key = 0;
    };
    static constexpr size_t kRecentPictures = 4;
    // The picture now on show was drawn from the inputs of setDiagram: it takes the key of the
    // recent picture drawn from the same, else a new one.
    void drawnFrom(const compute::NodePositions &positions);
    // The picture changed otherwise.
    void changedInPlace();
    void showPick(int station);
    void nodeDragged(int station);
    void nodeDropped(int station);
    void nodeReleased(int station);
    std::vector<NodeLook> nodeLooks(const compute::NodePositions &positions) const;
    std::vector<const compute::DiagramRelation *> drawnRelations() const;
    bool sameShape(const std::vector<NodeLook> &looks,
                   const std::vector<const compute::DiagramRelation *> &drawn) const;
    void build(const std::vector<NodeLook> &looks,
               const std::vector<const compute::DiagramRelation *> &drawn);
    void updateInPlace(const std::vector<NodeLook> &looks,
                       const std::vector<const compute::DiagramRelation *> &drawn,
                       bool sameTipTexts);
    LegendKey legendKey() const;
    // The rectangle of the nodes, their captions, the lines and their labels.
    QRectF networkRect() const;
    // A line label's plate for text, measured once per text.
    QRectF labelRect(const QString &text);
    void placeCaptions();
    void placeLabels();
    // The legend left of network, the notice above all.
    void addLegend(const QRectF &network);
    void placeLegend(const QRectF &network);
    void addNotice(const QString &text, const QRectF &all);
    void placeNotice(const QRectF &all);

    compute::Diagram m_diagram;
    SceneOptions m_options;
    std::vector<NodeItem *> m_nodes; // by station number - 1
    std::vector<LineItem *> m_lines;
    QGraphicsRectItem *m_legend = nullptr;
    double m_legendWidth = 0;
    LegendKey m_legendKey;
    QGraphicsSimpleTextItem *m_notice = nullptr;
    QHash<QString, QRectF> m_labelRects;
    std::vector<Drawn> m_recent; // the latest first
    quint64 m_contentKey = 0;
    quint64 m_lastKey = 0;
    std::unique_ptr<QFontMetricsF> m_labelMetrics;
};

// A station: its shape tells the type, its number inside, index and name beside it.
class NodeItem : public QGraphicsItem
{
public:
    NodeItem(const compute::DiagramStation &station, NetworkScene *scene);

    int station() const { return m_station; }
    compute::StationKind kind() const { return m_kind; }
    // The index and name beside the node.
    QGraphicsSimpleTextItem *captionItem() const { return m_caption; }
    void setCaption(QGraphicsSimpleTextItem *caption) { m_caption = caption; }
    QString caption() const;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // The node's shape in scene units around its centre, for the label placement.
    static constexpr double kRadius = 18;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    NetworkScene *m_scene;
    QPointF m_pressPos;
    int m_station;
    compute::StationKind m_kind;
    QString m_number;
    QPainterPath m_path;
    QGraphicsSimpleTextItem *m_caption = nullptr;
};

// A relation: solid when direct, dotted through its transit station, dashed when moved.
class LineItem : public QGraphicsPathItem
{
public:
    LineItem(const compute::DiagramRelation &relation, NetworkScene *scene);

    const compute::DiagramRelation &relation() const { return m_relation; }
    // Takes the figures of relation, which joins the same stations in the same way; sameTip:
    // the scene's other texts of the tip are those it was drawn with.
    void setRelation(const compute::DiagramRelation &relation, bool sameTip);
    // The label text, empty for a line without one.
    QString labelText() const;
    static QString labelText(const compute::DiagramRelation &relation);
    LabelItem *label() const { return m_label; }
    void setLabel(LabelItem *label) { m_label = label; }
    // Takes the relation's check by E.733, which only its tip (and its label's) tells.
    void setItu(const std::optional<compute::ItuLinkSet> &itu);
    // Recomputes the path from the current node centres.
    void updatePath();
    // Drawn strongly (a picked station's relation) or as it was built.
    void setStrong(bool strong);
    // The point at share t of the way from a to b, and the direction there.
    QPointF pointAt(double t) const;
    QPointF directionAt(double t) const;
    QPainterPath shape() const override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    static double zFor(const compute::DiagramRelation &relation);
    QPointF control() const;
    bool curved() const;

    NetworkScene *m_scene;
    compute::DiagramRelation m_relation;
    LabelItem *m_label = nullptr;
    QPen m_pen;
    double m_z = 0;
};

// A line's figures on a light plate, so that they read over other lines.
class LabelItem : public QGraphicsItem
{
public:
    // rect: the plate around the text, centred on the item's position.
    LabelItem(const QString &text, const QFont &font, const QRectF &rect);

    QString text() const { return m_text; }
    void setText(const QString &text, const QRectF &rect);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QString m_text;
    QFont m_font;
    QRectF m_rect;
};

} // namespace diagram
