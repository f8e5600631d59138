/*
 * A label that compares the design with the snapshot of the last run whenever the history reports
 * a change. Before the first computed() there is no snapshot, so follow() leaves the label hidden.
 * The design is held by reference and must outlive it.
 */
#include "forms/stalemark.h"
#include "compute/texts.h"

#include "forms/history.h"

StaleMark::StaleMark(compute::Computation computation, const compute::Design &design,
                     DesignHistory &history, QWidget *parent)
    : QLabel(QString::fromUtf8(compute::kStaleResults), parent), m_computation(computation),
      m_design(design)
{
    setObjectName("StaleMark");
    setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    setAlignment(Qt::AlignCenter);
    hide();
    connect(&history, &DesignHistory::changed, this, &StaleMark::follow);
}

void StaleMark::computed()
{
    m_computedFrom = compute::takeSnapshot(m_design);
    hide();
}

void StaleMark::follow()
{
    if (m_computedFrom)
        setVisible(!compute::sameInputs(m_computation, m_design, *m_computedFrom));
}
