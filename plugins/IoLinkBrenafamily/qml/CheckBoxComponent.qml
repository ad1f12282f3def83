import QtQuick 2.12
import QtQuick.Controls 2.12

// A labelled number field with "+" and "-" buttons; every change goes to the element's spinValue.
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
        font.pointSize: 10
    }
    SpinBox {
        id: spin
        objectName: element ? element.objectName : ""
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 190
        height: 30
        editable: true
        from: element ? element.spinFrom : 0
        to: element ? element.spinTo : 0
        stepSize: element && element.step > 0 ? element.step : 1
        value: element ? element.spinValue : 0
        locale: Qt.locale("C")
        onValueModified: element.spinValue = value
        Keys.onPressed: if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return || event.key === Qt.Key_Tab) item.parent.forceActiveFocus()
        contentItem: TextInput {
            text: spin.textFromValue(spin.value, spin.locale)
            font.family: "Tahoma"
            font.pointSize: 10
            font.bold: true
            color: spin.enabled ? "white" : "lightgrey"
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            readOnly: !spin.editable
            validator: spin.validator
            inputMethodHints: Qt.ImhDigitsOnly
            onActiveFocusChanged: activeFocus ? selectAll() : (text = spin.textFromValue(spin.value, spin.locale))
        }
        up.indicator: Rectangle {
            x: spin.width - width
            height: 30
            width: 30
            radius: 5
            color: spin.enabled ? "white" : "lightgrey"
            Text { anchors.centerIn: parent; text: "+"; font.bold: true; font.pointSize: 25; color: "#00619E" }
        }
        down.indicator: Rectangle {
            x: 0
            height: 30
            width: 30
            radius: 5
            color: spin.enabled ? "white" : "lightgrey"
            Text { anchors.centerIn: parent; text: "-"; font.bold: true; font.pointSize: 25; color: "#00619E" }
        }
        background: Rectangle { implicitWidth: 120; implicitHeight: 30; color: "#00619E"; border.color: "white"; radius: 5 }
    }
}
