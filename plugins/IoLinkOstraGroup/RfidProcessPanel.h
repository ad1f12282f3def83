#pragma once

#include "protocol/RfidProcessData.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

// The RFID head's process data in the window's central area: on the left the 32 bytes the head
// returns ("Process data output Tag->Reader": command copy, error code, RSSI, address, 28 data
// bytes), on the right the 32 bytes the user composes for it ("Process data input Reader->Tag":
// START, antenna, command, block, address, 28 data bytes) with "Set all" and "Clear all".
// A changed combo, Return in an editor and "Set all" ask for the input to be written.
class RfidProcessPanel : public QWidget
{
    Q_OBJECT
public:
    enum { OutputRows = 38, InputRows = 33, CommandCopyRow = 4, ErrorCodeRow = 5, RssiRow = 8, AddressRow = 9,
           FirstDataRow = 10 };
    enum InputRow { StartRow = 0, AntennaRow = 1, CommandRow = 2, BlockRow = 3, InputAddressRow = 4, FirstInputData = 5 };

    explicit RfidProcessPanel(QWidget* parent = nullptr);

    // The 32 input bytes from the widgets: an empty editor counts 0; a combo without an entry
    // counts 0 and, with selectEmpty, is set to its first entry (without asking for a write).
    QByteArray oInput(bool selectEmpty);
    // Every editor emptied and every combo without an entry, without asking for a write.
    void vClearInputs();
    // The decoded output in the output rows (a command copy of 6 or 7 leaves its row as it was).
    void vShowOutput(const RfidProcessData::Output& output);
    // Every output row back to "  -  ".
    void vClearOutput();
    void vRetranslate();

    QString oOutputText(int row) const;
    QComboBox* poCombo(int row) const { return m_apCombos[row]; }
    QLineEdit* poEditor(int row) const { return m_lEditors.value(row - BlockRow); }
    QPushButton* poSetAll() const { return m_poSetAll; }
    QPushButton* poClearAll() const { return m_poClearAll; }

signals:
    void writeRequested();
    void clearRequested();

private:
    static QString oDataRowLabel(int n);
    static void vFitTree(QTreeWidget* tree, const QTreeWidgetItem* heading);
    void vFillCombos();

    QTreeWidget* m_poOutputTree = nullptr;
    QTreeWidget* m_poInputTree = nullptr;
    QTreeWidgetItem* m_poOutputHeading = nullptr;
    QTreeWidgetItem* m_poInputHeading = nullptr;
    QList<QTreeWidgetItem*> m_lOutputRows;
    QList<QTreeWidgetItem*> m_lInputRows;
    QComboBox* m_apCombos[3] = {nullptr, nullptr, nullptr};
    QList<QLineEdit*> m_lEditors;  // rows 3 .. 32
    QPushButton* m_poSetAll = nullptr;
    QPushButton* m_poClearAll = nullptr;
    bool m_bQuiet = false;  // widgets set by the panel itself ask for no write
    // The command copy and error code the output rows show (-1: none), named again in a new
    // language at once.
    int m_nShownCommand = -1;
    int m_nShownError = -1;
};

} // namespace Core
} // namespace CorvelSensorPlugin
