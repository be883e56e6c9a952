#pragma once

// The dark veil over a window while a modal dialog or pop-up runs above it.

class QDialog;
class QWidget;

/// Covers \a parent, or the desktop when that is null, until the result goes to removePopupOverlay().
QWidget* showPopupOverlay(QWidget* parent);

/// Null is ignored.
void removePopupOverlay(QWidget* overlay);

/// Runs the dialog modally over its veiled parent and returns its result.
int execWithOverlay(QDialog* dialog);

/// Opens the dialog modally over its veiled parent and returns at once; the veil goes when the dialog has
/// finished.
void openWithOverlay(QDialog* dialog);

/// Shows the dialog modal to the whole program, as exec() would, and returns at once.
void showModal(QDialog* dialog);
