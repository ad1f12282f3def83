#include "FamilyActions.h"

#include <QHash>

namespace FamilyActions {

namespace {

// Each row's entries, "; " between them.
const QHash<QString, const char*>& table()
{
    static const QHash<QString, const char*> rows{
        {"Eskar",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF g -; "
             "actionPrint - -; actionPrint_chart_view g u; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Casto",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Brena",
             "actionCance_SaveRestart g u; actionClear_History - -; actionDefaultSettings g u; "
             "actionEnable_live_data - -; actionExportChartData - -; actionExport_chart_view - -; "
             "actionOpen_Settings g u; actionPrint - -; actionPrint_chart_view - -; actionRead g u; "
             "actionRead_Thresholds - -; actionSave_Settings g u; actionSettings - -; "
             "actionSupported_sensors - -; actionWritePermanent - -; actionWriting - -; action_CancelRestart g u"},
        {"Delvo2",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Garbo1",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view g u; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Irven",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Adrel1",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionInfoSensor g u; "
             "actionOpen_Settings u g; actionPDF - -; actionPrint - -; actionPrint_chart_view - -; "
             "actionRead g u; actionSave_Settings u u; actionSettings - -; actionSupported_sensors - -; "
             "actionWritePermanent g u"},
        {"Adrel2",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Kelba",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Lumma",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view g u; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Marvo",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Quenna",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting g u"},
        {"Ulvar16",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting g u"},
        {"Ulvar16Teach",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting g u"},
        {"Lirva",
             "actionClear_History - -; actionDefaultSettings g u; actionEnable_live_data - -; "
             "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u u; actionPrint - -; "
             "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting g u"},
        {"UlvarSmall",
             "actionClear_History - -; actionDefaultSettings g u; actionEnable_live_data - -; "
             "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting g u"},
        {"Ostra",
             "actionClear_History - -; actionDefaultSettings g u; actionEnable_live_data - -; "
             "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Zarko",
             "actionClear_History - -; actionDefaultSettings g u; actionEnable_live_data - -; "
             "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Josta",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"VestoxL",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"VestoPSL",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view g u; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Novra",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
             "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Pelda",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Obrel",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent - -; actionWriting - -"},
        {"Pirko",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Tervik",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Urdon",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Selva",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds g u; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Vesto2Q",
             "actionClear_History u u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view u u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view u u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Vesto2P",
             "actionClear_History u u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view u u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view u u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Vesto5Q",
             "actionClear_History u u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view u u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view u u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Vesto5P",
             "actionClear_History u u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view u u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view u u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Ruvel",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent - -; actionWriting g u"},
        {"Kivra",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent - -; actionWriting g u"},
        {"Mokra",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent - -; actionWriting g u"},
        {"Nirvo",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent - -; actionWriting g u"},
        {"Pakso",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Hobra",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Nessa",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Mehlo",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
             "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Iskel",
             "actionClear_History - -; actionDefaultSettings g u; actionEnable_live_data - -; "
             "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPrint - -; "
             "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Vesto",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; "
             "actionOutput_1 g u; actionOutput_3 g u; actionPrint - -; "
             "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
        {"Ubrin",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; "
             "actionOutput_1 g g; actionOutput_2 g g; actionOutput_3 - -; actionPrint - -; "
             "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
             "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
        {"Wessa",
             "actionBlackCalibration g u; actionClear_History g u; actionDefaultSettings g u; "
             "actionEnable_live_data g u; actionReset g g; actionWhiteCalibration g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
             "actionOutput_1 g u; actionPrint_chart_view - -; actionSave_Settings u u; actionSettings - -; "
             "actionSupported_sensors - -"},
        {"Tamsa",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
             "actionOutput_1 g u; actionOutput_2 g g; actionOutput_3 - -; actionPrint_chart_view - -; "
             "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
             "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
        {"Hesta",
             "actionBlackCalibration g u; actionClear_History g u; actionDefaultSettings g u; "
             "actionEnable_live_data g u; actionExportChartData - -; actionExport_chart_view g u; "
             "actionOpen_Settings u u; actionPrint_chart_view - -; actionReset g g; actionSave_Settings u u; "
             "actionSettings - -; actionTemperature g u; actionWhiteCalibration g u"},
        {"Ambo",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
             "actionOutput_1 g u; actionPrint_chart_view - -; actionSave_Settings u u; actionSettings - -; "
             "actionSupported_sensors - -"},
        {"Kemo",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
             "actionOutput_1 g u; actionOutput_2 g g; actionOutput_3 - -; actionPrint_chart_view - -; "
             "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
             "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
        {"Hulmo",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
             "actionOutput_1 g u; actionOutput_2 - -; actionOutput_3 - -; actionPrint_chart_view - -; "
             "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
             "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
        {"Folvar",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
             "actionOutput_1 g g; actionOutput_2 g u; actionOutput_3 g u; actionOutput_error g -; "
             "actionPrint_chart_view - -; actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
             "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
        {"Hyvra",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
             "actionOutput_1 g u; actionOutput_2 - -; actionOutput_3 - -; actionPrint_chart_view - -; "
             "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
             "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
        {"Amsel",
             "actionClearHistoryButton g g; actionDefaultSettings g u; actionEnable_live_data g g; "
             "actionExportChartData g g; actionExportChartView g g; actionLabelOutputLed - -; "
             "actionOpen_Settings u u; actionPinOut - -; actionPrintDocument g g; actionReadAll g u; "
             "actionSave_Settings u u"},
        {"Orvan",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
             "actionOutput_1 g u; actionOutput_2 - -; actionOutput_3 - -; actionPrint_chart_view - -; "
             "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
             "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
        {"Torna",
             "actionClear_History - -; actionDefaultSettings g u; actionExportChartData - -; "
             "actionExport_chart_view - -; actionOpen_Settings u u; actionOutput_1 g u; actionOutput_2 - -; "
             "actionOutput_3 - -; actionOutput_4 - -; actionPrintInfo u u; actionPrint_chart_view - -; "
             "actionRead_Mode g u; actionSavePdf u u; actionSave_Settings u u; actionSettings - -; "
             "actionSupported_sensors - -; actionWrite_Mode g u"},
        {"Fyrn",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
             "actionOutput_1 g u; actionOutput_2 g u; actionOutput_3 g u; actionPrint_chart_view - -; "
             "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
             "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
        {"Fenno",
             "actionBlackCalibration g u; actionClear_History g u; actionDefaultSettings g u; "
             "actionEnable_live_data g u; actionExport_chart_view g u; actionOpen_Settings u u; "
             "actionOutput_1 g u; actionOutput_2 g u; actionOutput_3 g u; actionRead_Thresholds - -; "
             "actionReset g g; actionSave_Settings u u; actionSwitch_to_Fyrn g u; actionWhiteCalibration g u"},
        {"Dov",
             "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
             "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; "
             "actionOutput_1 g u; actionOutput_2 g g; actionOutput_3 g u; actionOutput_4 g g; "
             "actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u"},
    };
    return rows;
}

}  // namespace

QStringList oExpected(const QString& name)
{
    const auto found = table().find(name);
    if (found == table().end())
        return {};
    return QString::fromLatin1(found.value()).split(QStringLiteral("; "));
}

}  // namespace FamilyActions
