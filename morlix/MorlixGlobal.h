#pragma once

#include <QtGlobal>

#if defined(MORLIX_LIBRARY)
#define MORLIX_EXPORT Q_DECL_EXPORT
#else
#define MORLIX_EXPORT Q_DECL_IMPORT
#endif
