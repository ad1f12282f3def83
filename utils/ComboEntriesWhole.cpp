#include "utils/ComboEntriesWhole.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace Utils {

ComboEntriesWhole::ComboEntriesWhole(QComboBox* combo)
    : QObject(combo)
    , m_poCombo(combo)
{
    setObjectName(QStringLiteral("entriesWhole"));
    QAbstractItemModel* model = combo->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ComboEntriesWhole::vFit);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ComboEntriesWhole::vFit);
    connect(model, &QAbstractItemModel::dataChanged, this, &ComboEntriesWhole::vFit);
    connect(model, &QAbstractItemModel::modelReset, this, &ComboEntriesWhole::vFit);
    combo->installEventFilter(this);
    vFit();
}

void ComboEntriesWhole::vApply(QComboBox* combo)
{
    if (combo && !combo->findChild<ComboEntriesWhole*>(QString(), Qt::FindDirectChildrenOnly))
        new ComboEntriesWhole(combo);
}

int ComboEntriesWhole::nNeededWidth(const QComboBox* combo)
{
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        int width = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
        if (!combo->itemIcon(i).isNull())
            width += combo->iconSize().width() + 4;
        widest = qMax(widest, width);
    }
    // What the style keeps beside the text field (frame, padding, arrow), measured at a width
    // where the field is certainly not squeezed to nothing.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.rect.setWidth(qMax(option.rect.width(), widest + 200));
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The label is drawn a pixel inside the field on either side; a character's width of air
    // keeps it whole where the screen's font hinting makes the text a little wider.
    return widest + option.rect.width() - field.width() + 2 + combo->fontMetrics().averageCharWidth();
}

bool ComboEntriesWhole::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_poCombo
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::Polish))
        vFit();
    return QObject::eventFilter(watched, event);
}

void ComboEntriesWhole::vFit()
{
    // A selector of no width is one kept out of sight.
    if (m_poCombo->maximumWidth() == 0)
        return;
    const int needed = nNeededWidth(m_poCombo);
    if (m_poCombo->minimumWidth() != needed)
        m_poCombo->setMinimumWidth(needed);
}

} // namespace Utils
