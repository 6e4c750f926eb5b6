// What initTqUI leaves for releaseTqUI.
#pragma once

/// The TqUI::SettingsGroup flags of the latest call.
extern int g_initFlags;
/// Whether any call has named a registry root.
extern bool g_initialised;
