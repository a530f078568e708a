#pragma once
#include "platform/Math/Matrix.h"
