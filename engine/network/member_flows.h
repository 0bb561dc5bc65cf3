#pragma once
// What the network's members keep from their last balance beside the blocks: a split's second
// outlet, a removal's gas and CO2, the liquids a node lost, what its jumpers took and brought. A
// solve that is not booked puts the blocks back as they stood; these go back with them, so that
// every member reports again what the blocks hold and the nodes downstream read the same.
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

class MemberFlows {
public:
    template <class T>
    void Put(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + sizeof(T));
        std::memcpy(m_bytes.data() + at, &value, sizeof(T));
    }
    // Reads the values in the order they were put; a read past the end leaves `value` as it is.
    template <class T>
    void Get(T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (m_read + sizeof(T) > m_bytes.size())
            return;
        std::memcpy(&value, m_bytes.data() + m_read, sizeof(T));
        m_read += sizeof(T);
    }
    void PutRates(const std::vector<double>& rates)
    {
        Put(rates.size());
        for (const double rate : rates)
            Put(rate);
    }
    void GetRates(std::vector<double>& rates)
    {
        std::size_t count = 0;
        Get(count);
        if (count > (m_bytes.size() - m_read) / sizeof(double))
            return;
        rates.resize(count);
        for (double& rate : rates)
            Get(rate);
    }
    // The next Get reads the first value again.
    void Rewind() { m_read = 0; }

private:
    std::vector<unsigned char> m_bytes;
    std::size_t m_read = 0;
};
