import QtQuick 2.12
import QtQuick.Controls 2.12

// The assistant's pages: the current page's elements, then Back, the page's main button and Next.
Rectangle {
    id: root
    color: "white"
    property int pageIndex: 0
    property var pages: _cppAssistantManager.content
    property var page: pages[pageIndex]
    property bool lastPage: pageIndex === pages.length - 1
    property string pageName: page ? page.objectName : ""

    function goTo(index) {
        if (index < 0 || index >= pages.length)
            return
        pageIndex = index
        _cppAssistantManager.setCurrentPageIndex(index)
    }

    Connections {
        target: _cppAssistantManager
        function onDoSetCurrentPage(value) { root.pageIndex = Math.min(value, root.pages.length - 1) }
    }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 4
        Repeater {
            model: root.page ? root.page.elements : []
            delegate: ElementLoader { element: modelData; width: body.width }
        }
    }

    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: 12 }
        spacing: 8
        Button {
            objectName: "backBtn"
            text: qsTr("Back")
            enabled: root.pageIndex > 0
            onClicked: root.goTo(root.pageIndex - 1)
        }
        Button {
            objectName: "mainBtn"
            text: root.lastPage ? qsTr("Save & Restart")
                : root.pageName === "TEACH_PAGE" ? qsTr("Confirm")
                : root.pageName.indexOf("PASSWORD") === 0 ? qsTr("Apply")
                : root.pageName === "reducedResolutionPage" ? qsTr("Reset value") : qsTr("Reset View")
            onClicked: _cppAssistantManager.resetView()
        }
        Button {
            objectName: "cancelBtn"
            visible: root.lastPage
            text: qsTr("Cancel & Restart")
            onClicked: _cppAssistantManager.resetViewClose()
        }
        Button {
            objectName: "nextBtn"
            text: qsTr("Next")
            enabled: !root.lastPage
            onClicked: root.goTo(root.pageIndex + 1)
        }
    }
}
