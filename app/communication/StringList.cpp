#include "app/communication/StringList.h"
