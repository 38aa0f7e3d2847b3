// The hidapi functions the device link calls, answered by the simulated device.
#include "SimDevice.h"

#include <hidapi.h>

// Initialisation and shutdown always report success and do nothing else.
int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    return 0;
}

int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    return 0;
}

// Enumeration is answered by the SimDevice singleton. The list it returns is released through
// hid_free_enumeration, which hands it back to SimDevice.
struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    return SimDevice::instance().enumerate(vendor_id, product_id);
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info *devs)
{
    SimDevice::freeEnumeration(devs);
}

// serial_number goes unchanged to SimDevice::open.
HID_API_EXPORT hid_device *HID_API_CALL hid_open(unsigned short vendor_id, unsigned short product_id,
                                                 const wchar_t *serial_number)
{
    return SimDevice::instance().open(vendor_id, product_id, serial_number);
}

int HID_API_EXPORT HID_API_CALL hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    return SimDevice::instance().write(dev, data, length);
}

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device *dev, unsigned char *data, size_t length,
                                                 int milliseconds)
{
    return SimDevice::instance().read(dev, data, length, milliseconds);
}

int HID_API_EXPORT HID_API_CALL hid_read(hid_device *dev, unsigned char *data, size_t length)
{
    // The blocking read is the timed read with -1, hidapi's value for waiting without limit.
    return SimDevice::instance().read(dev, data, length, -1);
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device *dev)
{
    SimDevice::instance().close(dev);
}

// The error text comes from SimDevice for the given handle.
HID_API_EXPORT const wchar_t *HID_API_CALL hid_error(hid_device *dev)
{
    return SimDevice::instance().error(dev);
}
