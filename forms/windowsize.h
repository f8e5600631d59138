#pragma once

#include <QSize>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

// The starting size of a results window: at least the classic 454 x 385, wide enough for every
// tab caption of `pages` to show at once and for a matrix of `columns` standard 60-pixel columns
// without scrolling, and never smaller than what its layout asks for.
inline QSize fittingSize(QWidget *window, QTabWidget *pages, int columns)
{
    const QStyle *style = window->style();
    const int margins = 2 * style->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                        2 * style->pixelMetric(QStyle::PM_LayoutRightMargin) + 8;
    int width = columns * 60 + style->pixelMetric(QStyle::PM_ScrollBarExtent) + margins;
    if (pages)
        width = qMax(width, pages->tabBar()->sizeHint().width() + margins);
    return QSize(qMax(454, width), 385).expandedTo(window->sizeHint());
}
