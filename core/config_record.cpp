#include "core/config_record.h"

ConfigRecord Config;
