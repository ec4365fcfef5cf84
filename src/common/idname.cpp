/*
 * Resets a chosen key and name to the empty state: id 0, no name.
 */
#include "idname.h"

void ClearIdName(TIdName &value)
{
    value.id = 0;
    value.name.clear();
}
