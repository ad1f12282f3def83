#pragma once

#include "utils/UtilsGlobal.h"

#include <QLineEdit>

class QMenu;

namespace Utils {

class FancyLineEditPrivate;

// A line edit with an optional icon button inside each end. A button either emits a click signal
// or opens its menu, and may fade in and out with the text (auto-hide).
class UTILS_EXPORT FancyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum Side { Left = 0, Right = 1 };
    Q_ENUM(Side)

    explicit FancyLineEdit(QWidget* parent = nullptr);
    ~FancyLineEdit() override;

    QPixmap buttonPixmap(Side side) const;
    void setButtonPixmap(Side side, const QPixmap& pixmap);

    QMenu* buttonMenu(Side side) const;
    void setButtonMenu(Side side, QMenu* menu);

    void setButtonVisible(Side side, bool visible);
    bool isButtonVisible(Side side) const;

    void setButtonToolTip(Side side, const QString& tip);
    void setButtonFocusPolicy(Side side, Qt::FocusPolicy policy);

    // Whether reaching the button with the Tab key opens its menu.
    void setMenuTabFocusTrigger(Side side, bool value);
    bool hasMenuTabFocusTrigger(Side side) const;

    // The button is hidden while the text is empty and fades in with the first character.
    void setAutoHideButton(Side side, bool hide);
    bool hasAutoHideButton(Side side) const;

signals:
    void buttonClicked(Utils::FancyLineEdit::Side side);
    void leftButtonClicked();
    void rightButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void checkButtons(const QString& text);
    void iconClicked();

private:
    void updateMargins();
    void updateButtonPositions();

    FancyLineEditPrivate* d;
    QString m_oOldText;
};

} // namespace Utils
