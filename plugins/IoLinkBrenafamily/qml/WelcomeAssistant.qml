import QtQuick 2.12
import QtQuick.Controls 2.12

// The first page of the setup assistant: what it does, "don't show again" and OK.
Rectangle {
    id: root
    color: "white"
    signal qmlCloseSignal()

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        Text {
            objectName: "welcomeTitle"
            width: parent.width
            text: qsTr("Setup assistant")
            color: "#00619E"
            font.pixelSize: 20
            font.bold: true
        }
        Rectangle { width: parent.width; height: 2; color: "#00619E" }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            text: qsTr("The assistant leads you step by step through the settings of the light curtain. Every choice is sent to the device at once; the last page saves the settings and restarts the device.")
        }
        CheckBox {
            objectName: "checkBox"
            text: qsTr("Don't show this message again")
        }
        Button {
            objectName: "okBtn"
            text: qsTr("OK")
            width: 120
        }
    }
}
