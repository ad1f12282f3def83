#include "plugins/IoLinkEskarfamily/EskarProgressDialog.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int DialogWidth = 270;
constexpr int DialogHeight = 60;
constexpr int BarMargin = 22;
constexpr int BarHeight = 20;
constexpr double Opacity = 0.75;

const char* const StyleSheet = "QWidget#DataFrameSenderUi\n {\n     border: 1px solid gray;\n\t border-style: outset;\n"
                               "     border-radius: 3px;\n     padding: 1px 18px 1px 3px;\n     min-width: 6em;\n\n"
                               " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
                               "                                  stop: 0 #E1E1E1, stop: 0.4 #DDDDDD,\n"
                               "                                  stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3);\n }\n";
} // namespace

EskarProgressDialog::EskarProgressDialog(QWidget* parent, const QString& text)
    : QDialog(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
    , m_poLabel(new QLabel(this))
    , m_poBar(new QProgressBar(this))
    , m_poButton(new QPushButton(this))
{
    setWindowOpacity(Opacity);
    setModal(true);
    setObjectName(QStringLiteral("DataFrameSenderUi"));
    setStyleSheet(QLatin1String(StyleSheet));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    QFont bold = m_poLabel->font();
    bold.setBold(true);
    m_poLabel->setFont(bold);
    m_poLabel->setText(text);
    grid->addWidget(m_poLabel, 0, 1, Qt::AlignCenter);
    m_poButton->hide();

    setFixedSize(DialogWidth, DialogHeight);
    m_poBar->setFixedWidth(DialogWidth - BarMargin);
    m_poBar->setFixedHeight(BarHeight);
    m_poBar->setTextVisible(false);
    grid->addWidget(m_poBar, 1, 1, Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter);
}

void EskarProgressDialog::vStart(int length)
{
    m_poBar->setRange(0, length);
    m_poBar->setValue(0);
    show();
}

int EskarProgressDialog::nValue() const
{
    return m_poBar->value();
}

int EskarProgressDialog::nMaximum() const
{
    return m_poBar->maximum();
}

void EskarProgressDialog::vSetMaximum(int length)
{
    m_poBar->setMaximum(length);
}

void EskarProgressDialog::vSetValue(int value)
{
    m_poBar->setValue(value);
}

} // namespace Core
} // namespace CorvelSensorPlugin
