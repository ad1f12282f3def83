#pragma once

#include <QTreeWidget>

/**
 * The tree widget inside QtTreePropertyBrowser (internal): it opens the
 * editor of a row when its value column is clicked, or on F2 / Return.
 */
class QtPropertyTreeWidget : public QTreeWidget
{
public:
    // The column that shows values and holds the editors.
    static constexpr int ValueColumn = 1;

    explicit QtPropertyTreeWidget(QWidget* parent = nullptr);

    QTreeWidgetItem* itemOf(const QModelIndex& index) const { return itemFromIndex(index); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
