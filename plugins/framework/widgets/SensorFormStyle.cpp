#include "plugins/framework/widgets/SensorFormStyle.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The combo-box rules every form shares, the item view last.
#define KALVIO_COMBO_BOX_RULES                                                                                        \
    "QComboBox {\n border: 1px solid gray;\n border-radius: 3px;\n padding: 1px 18px 1px 3px;\n min-width: 6em;\n}\n" \
    "QComboBox:editable {\n background: white;\n}\n"                                                                 \
    "QComboBox:!editable, QComboBox::drop-down:editable {\n"                                                          \
    " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E1E1E1, stop: 0.4 #DDDDDD,"                    \
    " stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3);\n}\n"                                                                    \
    "QComboBox:!editable:on, QComboBox::drop-down:editable:on {\n"                                                    \
    " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #D3D3D3, stop: 0.4 #D8D8D8,"                    \
    " stop: 0.5 #DDDDDD, stop: 1.0 #E1E1E1);\n}\n"                                                                    \
    "QComboBox:on {\n padding-top: 3px;\n padding-left: 4px;\n}\n"                                                     \
    "QComboBox::drop-down {\n subcontrol-origin: padding;\n subcontrol-position: top right;\n width: 15px;\n"         \
    " border-left-width: 1px;\n border-left-color: darkgray;\n border-left-style: solid;\n"                            \
    " border-top-right-radius: 3px;\n border-bottom-right-radius: 3px;\n}\n"                                          \
    "QComboBox::down-arrow {\n image: url(:/icons/icons/arrow_down.png);\n}\n"                                       \
    "QComboBox::down-arrow:on {\n top: 1px;\n left: 1px;\n}\n"                                                        \
    "QComboBox QAbstractItemView {\n border: 2px solid darkgray;\n selection-background-color: lightgray;\n}\n"

const char* const kStyleSheet =
    KALVIO_COMBO_BOX_RULES
    "#toolBox {\n border: none;\n}\n"
    "#toolBox::tab:selected, #toolBox::tab:!selected {\n font: bold;\n color: #4FA600;\n height: 26px;\n"
    " border: 1px solid gray;\n border-radius: 3px;\n padding: 1px 18px 1px 3px;\n}\n";

// The shared form's style: the item view's rule first as well, and the tool box "toolBox" (its
// first tab selector has no block of its own and joins the next one).
const char* const kSharedStyleSheet =
    "QComboBox QAbstractItemView {\n border: 2px solid darkgray;\n selection-background-color: lightgray;\n}\n"
    KALVIO_COMBO_BOX_RULES
    "#toolBox QToolBox\n"
    "#toolBox::tab:selected {\n font: bold;\n color: #4FA600;\n height: 26px;\n}\n"
    "#toolBox::tab:!selected {\n font: bold;\n color: #4FA600;\n height: 26px;\n}\n"
    "#toolBox {\n border: 0px transparent;\n}\n"
    "#toolBox::tab:QToolButton {\n border: 1px solid gray;\n border-radius: 3px;\n"
    " padding: 1px 18px 1px 3px;\n min-width: 6em;\n"
    " /* background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E1E1E1, stop: 1.0 #D3D3D3); */\n}\n";

#undef KALVIO_COMBO_BOX_RULES

} // namespace

QString SensorFormStyle::oStyleSheet()
{
    return QString::fromLatin1(kStyleSheet);
}

QString SensorFormStyle::oSharedStyleSheet()
{
    return QString::fromLatin1(kSharedStyleSheet);
}

QAction* SensorFormStyle::poAction(QMainWindow* window, const char* name, const char* icon)
{
    auto* result = new QAction(window);
    result->setObjectName(QString::fromLatin1(name));
    QIcon image;
    image.addFile(QString::fromLatin1(icon), QSize(), QIcon::Normal, QIcon::Off);
    result->setIcon(image);
    return result;
}

QToolBar* SensorFormStyle::poToolBar(QMainWindow* window, const char* name)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->setFloatable(false);
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

} // namespace Core
} // namespace CorvelSensorPlugin
