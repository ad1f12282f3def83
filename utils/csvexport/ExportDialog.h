#pragma once

#include "utils/UtilsGlobal.h"

#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QList>
#include <QString>

#include <memory>

namespace Ui {
class ExportDialogUi;
}

namespace Utils {

class ValueOverTime;

// Writes the time series of a chart into a delimited text file: the user picks the file and
// the delimiter, sees a preview of the first rows and confirms with OK. The caller keeps the
// series, the headings and their lists alive while the dialog exists.
class UTILS_EXPORT ExportDialog : public QDialog
{
    Q_OBJECT

public:
    ExportDialog(const QList<const ValueOverTime*>* data, const QList<QString>* header, QWidget* parent = nullptr,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~ExportDialog() override;

    // Decimals of every value written afterwards.
    void setPrecision(int decimals);

public slots:
    void vDelimiterUpdated();
    void vSelectFileDialog();
    void vFinished(int state);

protected:
    void vRefreshOutputData();
    // Heading row and the rows first to end - 1; a negative end stands for all rows.
    QByteArray oExportData(int first, int end) const;
    // Replaces the chosen file with text as a whole; a failure is shown to the user.
    bool bSaveToFile(const QByteArray& text);

private:
    std::unique_ptr<Ui::ExportDialogUi> m_poUi;
    QString m_oDelimiter;
    int m_nPrecision = 0;
    const QList<const ValueOverTime*>* m_poData = nullptr;
    QFile m_oFile;
    const QList<QString>* m_poHeader = nullptr;
};

} // namespace Utils
