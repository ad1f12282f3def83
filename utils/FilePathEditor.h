#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace Utils {

// The editor of a file-path row: a line edit and a "..." button that asks for a file.
class FilePathEditor : public QWidget
{
    Q_OBJECT
public:
    explicit FilePathEditor(QWidget* parent = nullptr);
    ~FilePathEditor() override;

signals:
    // Every edit typed into the field, and a file chosen with the button.
    void filePathChanged(const QString& path);

public slots:
    // Shows path without reporting it.
    void setFilePath(const QString& path);
    // The name filter of the next file dialog.
    void setFilter(const QString& filter);

protected slots:
    void choosePath();

private:
    QPushButton* m_poButton;
    QLineEdit* m_poLineEdit;
    QString m_oFilter;
};

} // namespace Utils
