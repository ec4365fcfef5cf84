#pragma once
// Ends a QTest slot's try block: an exception fails the test instead of
// aborting the whole binary.
//   try { ... } MV_CATCH_ALL
#include "errors.h"

#define MV_CATCH_ALL \
    catch (const std::exception &e) { QFAIL(qPrintable(ExceptionText(e))); }
