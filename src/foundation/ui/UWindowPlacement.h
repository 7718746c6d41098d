#pragma once

class QSize;
class QWidget;

namespace quorlin {

class TQuorlinSettingsRoot;

/// The first call gives the window its stored bounds, kept on the screen; later calls store the window's bounds.
/// A maximised or minimised window is left alone.
void SyncWindowPlacement(bool& fFirstTime, QWidget& fWindow, TQuorlinSettingsRoot& fSettings);
/// Gives the window the size, or less, so that it fits on its screen with the frame that the window manager adds;
/// a size that the user chose and that was stored is kept.
void ResizeUnlessStored(QWidget& fWindow, const TQuorlinSettingsRoot& fSettings, const QSize& fSize);

} // namespace quorlin
