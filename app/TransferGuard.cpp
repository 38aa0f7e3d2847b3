/*
 * Counts the window's running transfers; each guard's end notifies it.
 */
#include "TransferGuard.h"

#include "MainWidget.h"

TransferGuard::TransferGuard(MainWidget &window)
    : m_window(window)
{
    ++m_window.m_transfers;
}

TransferGuard::~TransferGuard()
{
    --m_window.m_transfers;
    m_window.onTransferEnded();
}
