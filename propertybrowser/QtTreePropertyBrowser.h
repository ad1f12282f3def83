#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtAbstractPropertyBrowser.h"

#include <QColor>
#include <QHash>
#include <QSet>

class QTreeWidgetItem;
class QtPropertyEditorDelegate;
class QtPropertyTreeWidget;

/**
 * The parameter tree: a two-column tree (name, value) of properties. A click
 * on the value column, or F2 / Return on the current row, opens the editor
 * that the factory of the property's manager creates; the editor writes
 * through the manager, and every change of a property refreshes each row
 * that shows it. A disabled property shows its row and those below it
 * greyed, and their editors disabled.
 */
class PROPERTYBROWSER_EXPORT QtTreePropertyBrowser : public QtAbstractPropertyBrowser
{
    Q_OBJECT

public:
    // How the name column is sized; the value column takes the rest. ResizeToContents makes it
    // as wide as its widest name (indentation included) while the value column keeps a
    // readable width; names longer than that are cut only where the browser is too narrow.
    enum ResizeMode { Interactive, Stretch, Fixed, ResizeToContents };
    Q_ENUM(ResizeMode)

    explicit QtTreePropertyBrowser(QWidget* parent = nullptr);
    ~QtTreePropertyBrowser() override;

    int indentation() const;
    void setIndentation(int indentation);
    bool rootIsDecorated() const;
    void setRootIsDecorated(bool show);
    bool alternatingRowColors() const;
    void setAlternatingRowColors(bool enable);
    bool isHeaderVisible() const;
    void setHeaderVisible(bool visible);
    ResizeMode resizeMode() const;
    void setResizeMode(ResizeMode mode);
    // Width of the name column in pixels.
    int splitterPosition() const;
    void setSplitterPosition(int position);
    // Rows of properties without a value (groups) get a shaded background.
    bool propertiesWithoutValueMarked() const;
    void setPropertiesWithoutValueMarked(bool mark);

    // New items start expanded.
    bool isExpanded(QtBrowserItem* item) const;
    void setExpanded(QtBrowserItem* item, bool expanded);
    bool isItemVisible(QtBrowserItem* item) const;
    void setItemVisible(QtBrowserItem* item, bool visible);

    // Background of item's row and of the rows below it that have no colour
    // of their own; an invalid colour removes item's own colour.
    QColor backgroundColor(QtBrowserItem* item) const;
    QColor calculatedBackgroundColor(QtBrowserItem* item) const;
    void setBackgroundColor(QtBrowserItem* item, const QColor& color);

    // Makes item current and opens its editor, when its manager has a factory.
    void editItem(QtBrowserItem* item);

    // With ResizeToContents: wide enough for the widest name and the widest value beside it (each
    // up to about 50 characters).
    QSize sizeHint() const override;
    // The value column's readable width: its widest value, up to about 22 characters.
    int readableValueWidth() const;

Q_SIGNALS:
    void collapsed(QtBrowserItem* item);
    void expanded(QtBrowserItem* item);
    // The width the names and values need (sizeHint) has changed.
    void sizeHintChanged();

protected:
    void itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem) override;
    void itemRemoved(QtBrowserItem* item) override;
    void itemChanged(QtBrowserItem* item) override;
    void subtreeInserted(QtBrowserItem* item) override;
    void itemsComing(int count) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class QtPropertyEditorDelegate;

    void vTranslateHeader();
    void slotCurrentTreeItemChanged(QTreeWidgetItem* current);
    void slotCurrentBrowserItemChanged(QtBrowserItem* item);
    void updateItem(QtBrowserItem* item, QTreeWidgetItem* treeItem);
    // updateItem for a row just made.
    void fillNewItem(QtBrowserItem* item, QTreeWidgetItem* treeItem);
    void updateEnabled(QTreeWidgetItem* treeItem, bool parentEnabled);
    void updateBackground(QtBrowserItem* item, QTreeWidgetItem* treeItem);
    QtBrowserItem* browserItem(const QTreeWidgetItem* treeItem) const;
    QWidget* createEditorFor(QtBrowserItem* item, QWidget* parent);
    bool isItemEnabled(const QTreeWidgetItem* treeItem) const;
    // Measures names and values again once the current changes are through.
    void scheduleFit();
    void fitColumns();
    void splitColumns();
    // The width the rows spanning both columns need (the tree's column hints leave them out).
    int spannedRowsWidth() const;
    bool spanWideTitles();
    // A row's width in the names' column at depth (its indentation with it).
    int rowWidth(const QModelIndex& index, int depth) const;
    // Whether the row spans the value column (a marked one without a value).
    bool bSpans(const QtBrowserItem* item) const;
    // Expands the rows below treeItem that have children (unless collapsed by the user) and
    // spans the rows without a value: both take effect only on rows in the tree.
    void vShowRowsBelow(QTreeWidgetItem* treeItem);

    QtPropertyTreeWidget* m_poTree = nullptr;
    QtPropertyEditorDelegate* m_poDelegate = nullptr;
    QHash<QtBrowserItem*, QTreeWidgetItem*> m_oTreeItems;
    QHash<QtBrowserItem*, QColor> m_oColors;
    QSet<QtBrowserItem*> m_oCollapsed;
    // A row whose sub-rows are still being made, with its place: it joins the tree once, whole.
    struct PendingRow
    {
        QTreeWidgetItem* parent = nullptr;  // null: a top-level row
        int index = 0;
    };
    QHash<QTreeWidgetItem*, PendingRow> m_oPendingRows;
    ResizeMode m_eResizeMode = Stretch;
    bool m_bMarkPropertiesWithoutValue = false;
    bool m_bFitPending = false;
    int m_nNameWidth = 0;   // the widest name's width, indentation included
    int m_nValueWidth = 0;  // the widest value's width
    int m_nSpanWidth = 0;   // the widest row that spans both columns, indentation included
};
