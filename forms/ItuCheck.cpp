#include "forms/ItuCheck.h"

#include "compute/itucheck.h"
#include "compute/texts.h"
#include "forms/handler.h"
#include "forms/itucheckmodel.h"
#include "forms/windowparts.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kStale = QStringLiteral("Исходные данные изменены после расчёта");

} // namespace

TItuCheckForm::TItuCheckForm(const compute::StructureResults &structure, QWidget *parent)
    : QWidget(parent, Qt::Window), m_structure(structure)
{
    setObjectName("ItuCheckForm");
    setWindowTitle(QString::fromUtf8(compute::kItuCaption));

    Label1 = parts::makeLabel(QStringLiteral("Нагрузка на звено в нормальном режиме ρ, Эрл "
                                             "(при отказе одного пучка — до 2ρ):"),
                              this, "Label1");
    Label1->setWordWrap(false);
    Rho = new QDoubleSpinBox(this);
    Rho->setObjectName("Rho");
    // The point as the batch runner and the reports write ρ, whatever the user's locale.
    Rho->setLocale(QLocale::c());
    Rho->setDecimals(2);
    Rho->setRange(compute::kRhoMin / 100.0, compute::kRhoMax / 100.0);
    Rho->setSingleStep(0.01);
    Rho->setValue(compute::kRhoDefault / 100.0);
    Rho->setToolTip(QStringLiteral("Допустимая нагрузка на одно звено сигнализации в нормальном "
                                   "режиме, от 0.10 до 0.40 Эрл"));
    Label1->setBuddy(Rho);

    Totals = parts::makeLabel(QString(), this, "Totals");
    StaleLabel = parts::makeLabel(kStale, this, "StaleLabel");
    StaleLabel->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    StaleLabel->hide();
    Legend = parts::makeLabel(
        QStringLiteral("Красным выделены пучки больше 16 звеньев, жёлтым — пучки с "
                       "неравномерным распределением нагрузки по звеньям."),
        this, "Legend");

    m_model = new ItuCheckModel(this);
    m_model->setObjectName("Itu_tablModel");
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setObjectName("Itu_tablSorted");
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(Qt::UserRole);
    Itu_tabl = new QTableView(this);
    Itu_tabl->setObjectName("Itu_tabl");
    Itu_tabl->setModel(m_sorted);
    Itu_tabl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Itu_tabl->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Itu_tabl->verticalHeader()->hide();
    Itu_tabl->horizontalHeader()->setSectionsClickable(true);
    Itu_tabl->horizontalHeader()->setSortIndicatorShown(true);
    // Until the user picks a column the rows keep the order of the link sets.
    Itu_tabl->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Itu_tabl->setSortingEnabled(true);
    Itu_tabl->setToolTip(QStringLiteral("Пучки звеньев сигнализации: нагрузка в нормальном режиме "
                                        "и при худшем одиночном отказе, количество звеньев"));

    CloseBtn = parts::makeCloseButton(this);
    CloseBtn->setDefault(true);

    auto *rhoRow = new QHBoxLayout;
    rhoRow->addWidget(Label1);
    rhoRow->addWidget(Rho);
    rhoRow->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rhoRow);
    layout->addWidget(Totals);
    layout->addWidget(StaleLabel);
    layout->addWidget(Itu_tabl, 1);
    layout->addWidget(Legend);
    layout->addLayout(buttons);

    connect(Rho, &QDoubleSpinBox::valueChanged, this, &TItuCheckForm::RhoChange);
    connect(CloseBtn, &QPushButton::clicked, this, &TItuCheckForm::CloseBtnClick);
    resize(960, 480);
}

int TItuCheckForm::rho() const
{
    return qRound(Rho->value() * 100);
}

void TItuCheckForm::recompute()
{
    compute::ItuCheck check = compute::checkByItuMethod(m_structure, rho());
    Totals->setText(QString::fromStdString(compute::ituTotals(check)));
    m_model->setCheck(std::move(check));
    Itu_tabl->resizeColumnsToContents();
}

void TItuCheckForm::showCheck()
{
    recompute();
    parts::showInFront(this, m_shownBefore);
}

void TItuCheckForm::setStale(bool stale)
{
    StaleLabel->setVisible(stale);
}

void TItuCheckForm::RhoChange()
{
    runHandler(this, [&] { recompute(); });
}

void TItuCheckForm::CloseBtnClick()
{
    close();
}
