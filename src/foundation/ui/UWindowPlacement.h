#pragma once

class QWidget;

namespace quorlin {

class TQuorlinSettingsRoot;

/// The first call gives the window its stored bounds, kept on the screen; later calls store the window's bounds.
/// A maximised or minimised window is left alone.
void SyncWindowPlacement(bool& fFirstTime, QWidget& fWindow, TQuorlinSettingsRoot& fSettings);

} // namespace quorlin
