#pragma once

#include "../support/ErrorCodeOf.h"
