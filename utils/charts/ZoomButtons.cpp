#include "utils/charts/ZoomButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>

namespace Utils {

namespace {

const char* const kStyle =
    "QPushButton { margin: 0px; padding: 1px; border: 1px solid #8f8f91; border-radius: 6px;"
    " background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde); }"
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    " stop: 0 #dadbde, stop: 1 #f6f7fa); }"
    "QPushButton:hover { border-color: navy; }";

} // namespace

QSize ZoomButtons::oIconSize()
{
    return QSize(20, 20);
}

QPushButton* ZoomButtons::poAdd(QBoxLayout* layout, const char* name, const char* icon, const QString& toolTip)
{
    auto* button = new QPushButton(layout->parentWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(oIconSize());
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QString::fromLatin1(kStyle));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(button);
    return button;
}

void ZoomButtons::vRetranslate(QWidget* bar, const char* context)
{
    if (!bar)
        return;
    // Each chart translates the texts under its own class (the callers' contexts).
    static const char* const kButtons[][2] = {
        {"zoomInButton", "Zoom In"}, {"zoomResetButton", "Reset Zoom"}, {"zoomOutButton", "Zoom Out"}};
    for (const auto& button : kButtons) {
        if (auto* found = bar->findChild<QPushButton*>(QLatin1String(button[0]), Qt::FindDirectChildrenOnly))
            found->setToolTip(QCoreApplication::translate(context, button[1]));
    }
}

} // namespace Utils
