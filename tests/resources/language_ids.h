/*
 * Defines the numeric id of one resource used by tests.
 */
#pragma once

#define IDR_TEST_LANGUAGE 30500
