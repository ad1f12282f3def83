#include "propertybrowser/QtPropertyTreeWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

QtPropertyTreeWidget::QtPropertyTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
}

void QtPropertyTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    QTreeWidgetItem* item = itemAt(event->pos());
    if (item && item == currentItem() && columnAt(event->pos().x()) == ValueColumn)
        editItem(item, ValueColumn);
}

void QtPropertyTreeWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool editKey = key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (editKey && currentItem() && state() != EditingState) {
        editItem(currentItem(), ValueColumn);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
