#pragma once

// Every editor factory of the library, for callers that use several.
#include "propertybrowser/QtCheckBoxFactory.h"
#include "propertybrowser/QtDoubleSpinBoxFactory.h"
#include "propertybrowser/QtEnumEditorFactory.h"
#include "propertybrowser/QtLineEditFactory.h"
#include "propertybrowser/QtSpinBoxFactory.h"
#include "propertybrowser/QtVariantEditorFactory.h"
