#pragma once

#include <QtGlobal>

// Process-wide service made on first use. T needs a default constructor.
template <typename T>
class TSingleton
{
public:
    static T* instance()
    {
        if (!m_poInstance) {
            m_poInstance = new T();
            if (!m_poInstance)
                qFatal("m_poInstance != 0");
        }
        return m_poInstance;
    }
    static bool exists() { return m_poInstance != nullptr; }
    static void deleteInstance()
    {
        delete m_poInstance;
        m_poInstance = nullptr;
    }

private:
    static T* m_poInstance;
};

template <typename T>
T* TSingleton<T>::m_poInstance = nullptr;
