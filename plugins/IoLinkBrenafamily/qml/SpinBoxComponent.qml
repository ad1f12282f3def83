import QtQuick 2.12
import QtQuick.Controls 2.12

// The password field: four digits, shown as password characters, emptied after every entry; the
// round button beside it tells the model that it was pressed.
Item {
    id: item
    property var element
    width: parent ? parent.width : 370
    height: 40
    QuestionMarkComponent {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: element && element.iconText !== ""
        tip: element ? element.iconText : ""
    }
    Text {
        x: 44
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: element ? element.spinText + element.forceTranslate : ""
        color: "white"
        font.pointSize: 11
    }
    TextField {
        id: field
        objectName: element ? element.objectName : ""
        x: parent.width - width - 45
        width: 150
        height: 30
        anchors.verticalCenter: parent.verticalCenter
        maximumLength: 4
        echoMode: TextInput.Password
        validator: RegExpValidator { regExp: /[0-9]{0,4}/ }
        font.family: "Tahoma"
        font.pointSize: 10
        font.bold: true
        color: enabled ? "#00619E" : "lightgrey"
        horizontalAlignment: Text.AlignHCenter
        background: Rectangle { color: "white"; border.color: "lightgrey"; radius: 5 }
        onEditingFinished: {
            if (text.length > 0) {
                element.textInput = text
                text = ""
            }
        }
        onActiveFocusChanged: activeFocus ? selectAll() : (text = "")
        Keys.onPressed: if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) item.parent.forceActiveFocus()
    }
    RoundButton {
        objectName: "passwordButton"
        x: parent.width - 35
        width: 25
        height: 25
        anchors.verticalCenter: parent.verticalCenter
        opacity: hovered ? 0.8 : 1
        background: Rectangle { radius: 14; color: "#00619E"; border.color: "white" }
        contentItem: Image {
            source: "qrc:/newPrefix/icons/exit_white_1.svg"
            sourceSize: Qt.size(12, 12)
            fillMode: Image.Pad
        }
        onPressed: element.elementClicked()
    }
}
