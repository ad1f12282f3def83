import QtQuick 2.12
import QtQuick.Controls 2.12

// The assistant: page indicator, the model's pages in a swipe view, navigation and command buttons.
Rectangle {
    id: window
    objectName: "window"
    width: 370
    height: 720
    readonly property color varnholtBackgroundColor: "#00619E"
    readonly property real hoverOpacity: 0.8
    readonly property int rightMarginWidth: 60
    property real maxComboXPos: 0
    property bool released: false
    property var manager: _cppAssistantManager
    readonly property string pageName: view.currentItem ? view.currentItem.objectName : ""
    color: varnholtBackgroundColor
    focus: true

    signal qmlCloseSignal()
    signal qmlSettingsSaved()
    signal qmlPreviousAssistant()
    signal qmlNextAssistant()

    function switchPage(pageNumber) {
        if (pageNumber >= 0 && pageNumber < view.count) {
            view.currentIndex = pageNumber
            view.currentItem.forceActiveFocus()
        }
    }
    function reportMaxXPos(xPos) {
        if (xPos > maxComboXPos)
            maxComboXPos = xPos
    }
    function commandText() {
        if (view.currentIndex === 0)
            return qsTr("Confirm")
        switch (manager.nisDefaultText) {
        case 1: return qsTr("Apply")
        case 2: return qsTr("Save & Restart")
        case 3: return qsTr("Reset value")
        default: return qsTr("Reset View")
        }
    }
    // The closing page saves; its main button and "Cancel & Restart" follow the page kind.
    function pageKey() {
        const page = view.currentIndex >= 0 && manager ? manager.content[view.currentIndex] : null
        return page ? page.objectName : ""
    }
    function pageCommandText() {
        const key = pageKey()
        if (view.count > 0 && view.currentIndex === view.count - 1)
            return qsTr("Save & Restart")
        if (view.currentIndex === 0 || key === "TEACH_PAGE")
            return qsTr("Confirm")
        if (key.indexOf("PASSWORD") === 0)
            return qsTr("Apply")
        if (key === "reducedResolutionPage")
            return qsTr("Reset value")
        return commandText()
    }
    function release() {
        released = true
        repeater.model = []
    }

    Keys.onPressed: manager.keyPressed(event.key)

    Connections {
        target: window.manager
        ignoreUnknownSignals: true
        function onDoSetCurrentPage(value) {
            const duration = view.contentItem.highlightMoveDuration
            view.contentItem.highlightMoveDuration = 0
            window.switchPage(value)
            // The list moves when it is polished: the duration returns after that.
            Qt.callLater(function() { view.contentItem.highlightMoveDuration = duration })
        }
        function onDoEnableResetViewButton(enabled) { commandButton.enabled = enabled }
    }

    Column {
        anchors.fill: parent

        Column {
            id: indicatorBlock
            topPadding: 9
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Rectangle { width: 220; height: 1; color: "white" }
            PageIndicator {
                id: indicator
                objectName: "pageIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                count: view.count
                currentIndex: view.currentIndex
                interactive: true
                scale: 1.5
                onCurrentIndexChanged: view.currentIndex = currentIndex
                delegate: Rectangle {
                    implicitWidth: 6
                    implicitHeight: 6
                    radius: 3
                    color: "white"
                    opacity: index === indicator.currentIndex ? 0.95 : pressed ? 0.7 : 0.45
                }
            }
            Rectangle { width: 220; height: 1; color: "white" }
        }

        SwipeView {
            id: view
            objectName: "swipeView"
            width: parent.width
            height: parent.height - indicatorBlock.height - navigation.height
            clip: true
            Repeater {
                id: repeater
                model: window.manager ? window.manager.content : []
                Page {
                    id: page
                    property var pageModel: modelData
                    objectName: modelData ? modelData.objectName : ""
                    background: null
                    focus: true
                    Keys.onPressed: window.manager.keyPressed(event.key)
                    Flickable {
                        anchors.fill: parent
                        contentHeight: column.height
                        clip: true
                        Column {
                            id: column
                            width: page.width
                            spacing: 0
                            Repeater {
                                id: rows
                                model: page.pageModel ? page.pageModel.elements : []
                                delegate: ElementLoader {
                                    element: modelData
                                    assistant: window
                                    width: column.width
                                }
                                onItemAdded: page.alignRows()
                            }
                            onHeightChanged: page.fitMinimumHeight()
                        }
                    }
                    function fitMinimumHeight() {
                        const h = 28 + indicatorBlock.height + navigation.height + column.height
                        if (pageModel && pageModel.minimumSize.height > h)
                            pageModel.minimumSize = Qt.size(pageModel.minimumSize.width, h)
                        const first = window.manager.content[0]
                        if (first && window.height < first.minimumSize.height)
                            window.height = first.minimumSize.height
                    }
                    function alignRows() {
                        for (let i = 0; i < rows.count; ++i) {
                            const row = rows.itemAt(i)
                            const item = row ? row.item : null
                            if (!item || (item.objectName !== "ComboBoxComponent" && item.objectName !== "ButtonComponent"))
                                continue
                            window.maxComboXPos = Math.max(window.maxComboXPos, window.rightMarginWidth)
                            item.computedWidth = page.width - window.maxComboXPos - 60 - 5
                            item.xPos = window.maxComboXPos + 10
                        }
                        window.maxComboXPos = 0
                    }
                }
            }
            onCurrentIndexChanged: {
                if (window.released)
                    return
                window.manager.setCurrentPageIndex(currentIndex)
                if (currentItem)
                    currentItem.forceActiveFocus()
                cancelButton.visible = false
                commandButton.text = Qt.binding(function() { return window.pageCommandText() + window.manager.forceTranslate })
                cancelButton.visible = Qt.binding(function() { return view.count > 0 && view.currentIndex === view.count - 1 })
            }
        }

        Row {
            id: navigation
            objectName: "navigation"
            bottomPadding: 9
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            ToolButton {
                id: previousButton
                objectName: "backBtn"
                width: 30
                height: 30
                background: Rectangle { color: window.varnholtBackgroundColor }
                contentItem: Image {
                    source: view.currentIndex > 0 ? "qrc:/newPrefix/icons/left_white_1.svg" : ""
                    sourceSize: Qt.size(30, 30)
                    opacity: previousButton.pressed || !previousButton.enabled ? 0.5 : 1
                }
                onClicked: view.currentIndex > 0 ? view.decrementCurrentIndex() : window.qmlPreviousAssistant()
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: view.currentIndex > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
            CommandButton {
                id: commandButton
                objectName: "mainBtn"
                hoverOpacity: window.hoverOpacity
                text: window.manager && window.manager.isDefault ? qsTr("Close") : qsTr("Reset View")
                onClicked: {
                    if (window.manager.isDefault) {
                        window.release()
                        window.qmlCloseSignal()
                    } else {
                        window.manager.resetView()
                        if (view.currentItem)
                            view.currentItem.forceActiveFocus()
                    }
                }
            }
            CommandButton {
                id: cancelButton
                objectName: "cancelBtn"
                visible: false
                hoverOpacity: window.hoverOpacity
                text: qsTr("Cancel & Restart")
                onClicked: window.manager.resetViewClose()
            }
            ToolButton {
                id: nextButton
                objectName: "nextBtn"
                width: 30
                height: 30
                background: Rectangle { color: window.varnholtBackgroundColor }
                contentItem: Image {
                    source: view.currentIndex < view.count - 1 ? "qrc:/newPrefix/icons/right_white_1.svg" : ""
                    sourceSize: Qt.size(30, 30)
                    opacity: nextButton.pressed || !nextButton.enabled ? 0.5 : 1
                }
                onClicked: view.currentIndex < view.count - 1 ? view.incrementCurrentIndex() : window.qmlNextAssistant()
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: view.currentIndex < view.count - 1 ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }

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
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                window.release()
                window.qmlCloseSignal()
                window.qmlSettingsSaved()
            }
        }
    }
}
