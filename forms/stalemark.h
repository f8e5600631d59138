#pragma once

#include "compute/design.h"
#include "compute/snapshot.h"

#include <QLabel>

class DesignHistory;

// The line of a results window that says its tables no longer match the input: shown from the
// first change of the computation's inputs after it ran (undo back to them hides it again)
// until it runs again.
class StaleMark : public QLabel
{
    Q_OBJECT
public:
    StaleMark(compute::Computation computation, const compute::Design &design,
              DesignHistory &history, QWidget *parent);

    // The computation has just run on the design as it stands.
    void computed();

private:
    void follow();

    compute::Computation m_computation;
    const compute::Design &m_design;
    compute::DesignSnapshot m_computedFrom;
};
