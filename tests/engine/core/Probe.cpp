/*
 * Registers both journal-writing behaviours in one source file, outside their header.
 */
#include "engine/core/Probe.h"

ENGINE_REGISTER(Probe)
ENGINE_REGISTER(EarlyProbe)
