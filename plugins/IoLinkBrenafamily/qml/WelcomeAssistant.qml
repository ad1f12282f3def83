import QtQuick 2.12
import QtQuick.Controls 2.12

// The first page of the setup assistant: what it does, where to find more, "don't show again" and OK.
Rectangle {
    id: mainWindow
    objectName: "mainWindow"
    width: 370
    height: 720
    color: "#00619E"
    focus: true
    // Set to a blank by the window to have every text translated again; it empties itself.
    property string forceTranslate: ""
    onForceTranslateChanged: if (forceTranslate !== "") forceTranslate = ""
    readonly property string productPage: Qt.application.domain !== "" ? "https://www." + Qt.application.domain + "/" : ""

    signal qmlCloseSignal()

    Image {
        objectName: "closeControl"
        width: 20
        height: 20
        anchors.top: parent.top
        anchors.topMargin: 9
        anchors.right: parent.right
        anchors.rightMargin: 10
        source: "qrc:/newPrefix/icons/close_white.svg"
        sourceSize: Qt.size(20, 20)
        opacity: closeArea.containsMouse ? 0.8 : 1
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: mainWindow.qmlCloseSignal()
        }
    }

    Column {
        id: column
        x: 20
        width: parent.width - 40
        spacing: 1
        Item { width: 1; height: 35 }
        Row {
            spacing: 10
            Image {
                width: 45
                height: 45
                source: "qrc:/newPrefix/icons/welcome_title.svg"
                sourceSize: Qt.size(45, 45)
            }
            Text {
                objectName: "welcomeTitle"
                width: Math.min(implicitWidth, mainWindow.width - 50)
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Welcome to Kalvio!") + forceTranslate
                color: "white"
                font.pixelSize: 25
                wrapMode: Text.WordWrap
            }
        }
        Item { width: 1; height: 10 }
        Item {
            width: column.width
            height: 60
            Text {
                width: parent.width
                text: qsTr("The Kalvio Assistant will guide you step by step through the configuration of your project.") + forceTranslate
                color: "white"
                font.pixelSize: 15
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
            }
        }
        Column {
            spacing: 60
            width: column.width
            Column {
                spacing: 6.2
                width: parent.width
                Text {
                    text: qsTr("Find More!") + forceTranslate
                    color: "white"
                    font.bold: true
                    font.pixelSize: 20
                }
                Text {
                    text: qsTr("Tips, Help and Software on:") + forceTranslate
                    color: "white"
                    font.pixelSize: 15
                }
                Text {
                    objectName: "productLink"
                    visible: productPage !== ""
                    textFormat: Text.RichText
                    font.pixelSize: 15
                    color: "white"
                    text: "<a href=\"" + productPage + "\" style=\"color:white;text-decoration:none\">" + productPage + "</a>"
                    onLinkActivated: Qt.openUrlExternally(link)
                    MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; cursorShape: Qt.PointingHandCursor }
                }
            }
            Column {
                spacing: 20
                width: parent.width
                Row {
                    spacing: 8
                    CheckBox {
                        id: checkBox
                        objectName: "checkBox"
                        anchors.verticalCenter: parent.verticalCenter
                        indicator: Rectangle {
                            implicitWidth: 16
                            implicitHeight: 16
                            y: (checkBox.height - height) / 2
                            color: "white"
                            Image {
                                x: -2
                                y: -2
                                width: 20
                                height: 20
                                visible: checkBox.checked
                                source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/images/check.png"
                            }
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Don't show this message again") + forceTranslate
                        color: "white"
                        font.pixelSize: 15
                    }
                }
                Button {
                    id: okBtn
                    objectName: "okBtn"
                    width: 140
                    height: 30
                    anchors.horizontalCenter: parent.horizontalCenter
                    opacity: hovered ? 0.8 : 1
                    background: Rectangle { radius: 4; color: okBtn.pressed ? "#d6d6d6" : "#f6f6f6" }
                    contentItem: Text {
                        text: qsTr("OK") + forceTranslate
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        color: "#00619E"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    Image {
                        width: 26
                        height: 26
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/newPrefix/icons/recorder_play.svg"
                        sourceSize: Qt.size(26, 26)
                    }
                    MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; cursorShape: Qt.PointingHandCursor }
                }
            }
        }
        Item { width: 1; height: 20 }
    }
}
