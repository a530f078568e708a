// The foundation is header-only today; this unit gives the module its library.
#include "platform/Foundation/Color.h"
#include "platform/Foundation/Constants.h"
#include "platform/Foundation/ElementId.h"
#include "platform/Foundation/Guid.h"
#include "platform/Foundation/OwnerPtr.h"
