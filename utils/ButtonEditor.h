#pragma once

#include <QWidget>

class QPushButton;

namespace Utils {

// The editor of a button row: one push button filling the row's value cell.
class ButtonEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ButtonEditor(QWidget* parent = nullptr);
    ~ButtonEditor() override;

signals:
    void clicked();

public slots:
    void setText(const QString& text);

protected slots:
    void slotClicked();

private:
    QPushButton* m_poButton;
};

} // namespace Utils
