#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>

class QComboBox;

namespace Utils {

// Keeps a selector at least as wide as its widest entry needs: the field beside the drop-down
// arrow shows every entry whole, whatever the selector's style sheet and whenever the entries
// change (another language, another model). Owned by the selector.
class UTILS_EXPORT ComboEntriesWhole : public QObject
{
    Q_OBJECT

public:
    static void vApply(QComboBox* combo);
    // The width the selector needs for its widest entry in the field its style leaves for text.
    static int nNeededWidth(const QComboBox* combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ComboEntriesWhole(QComboBox* combo);
    void vFit();

    QComboBox* m_poCombo;
};

} // namespace Utils
