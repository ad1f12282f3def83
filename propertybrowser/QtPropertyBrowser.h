#pragma once

// The whole library: properties, managers, editor factories and the tree browser.
#include "propertybrowser/QtAbstractEditorFactory.h"
#include "propertybrowser/QtAbstractPropertyBrowser.h"
#include "propertybrowser/QtAbstractPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEditorFactories.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtPropertyManagers.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
