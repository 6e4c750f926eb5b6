// What all the resource scripts share.
#pragma once

/// The id of a label or frame that the code never addresses.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

/// The style of an ordinary modal dialog.
#define MODAL_DIALOG_STYLE (DS_SETFONT | DS_CENTER | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU)

/// The style of a panel inside the system's file dialog. Such a panel takes that dialog's font, too.
#define FILE_DIALOG_PANEL_STYLE (DS_SHELLFONT | DS_3DLOOK | DS_CONTROL | WS_CHILD | WS_CLIPSIBLINGS)

/// 258 images of 16 x 16 pixels at 24 bits: a dark bulb, a lit bulb, then the swatch of each colour index.
#define IDB_COLOR_STRIP 158
