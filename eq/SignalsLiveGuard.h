#pragma once

// Holds a page's signals-live flag cleared for its scope and puts the remembered value back
// on every path out, so refreshes nest and an early return cannot leave the page deaf.
class SignalsLiveGuard
{
public:
    explicit SignalsLiveGuard(bool &flag) : m_flag(flag), m_saved(flag) { m_flag = false; }
    ~SignalsLiveGuard() { m_flag = m_saved; }
    SignalsLiveGuard(const SignalsLiveGuard &) = delete;
    SignalsLiveGuard &operator=(const SignalsLiveGuard &) = delete;

private:
    bool &m_flag;
    const bool m_saved;
};
