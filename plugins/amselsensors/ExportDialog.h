#pragma once

#include <QDialog>
#include <QFile>
#include <QString>

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace Utils {
class ValueOverTime;
}

// The register sensor window's chart-data export: the user picks the file ("Select"), the
// delimiter (tab, comma, semicolon, blank and one other character, in this order when several
// are checked) and sees the first ten rows; OK writes every sample, Cancel nothing. Until a file
// is chosen the delimiter and the preview are disabled. The series stays the caller's.
class ExportDialog : public QDialog
{
    Q_OBJECT
public:
    ExportDialog(const Utils::ValueOverTime* data, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ExportDialog() override;

    const QString& delimiter() const { return m_oDelimiter; }

public slots:
    void vDelimiterUpdated();
    void vSelectFileDialog();
    void vFinished(int state);

private:
    void vRefreshOutputData();
    void vRetranslate();

    QString m_oDelimiter = QStringLiteral(",");
    const Utils::ValueOverTime* m_poData = nullptr;
    QFile m_oFile;

    QLineEdit* m_poLocation = nullptr;
    QPushButton* m_poSelect = nullptr;
    QGroupBox* m_poOptions = nullptr;
    QGroupBox* m_poSeparators = nullptr;
    QGroupBox* m_poPreviewBox = nullptr;
    QCheckBox* m_poComma = nullptr;
    QCheckBox* m_poTab = nullptr;
    QCheckBox* m_poSemicolon = nullptr;
    QCheckBox* m_poSpace = nullptr;
    QCheckBox* m_poOther = nullptr;
    QLineEdit* m_poOtherText = nullptr;
    QTextBrowser* m_poPreview = nullptr;
    QDialogButtonBox* m_poButtons = nullptr;
};
