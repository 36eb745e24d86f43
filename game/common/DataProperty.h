#pragma once

#include "engine/base/Ref.h"

// Data fields exposed as virtual get/set pairs, in declaration order. The field is m_<name>; the
// owning class gives it its default in the constructor. Getters return copies.
#define QV_PROPERTY(type, name)                                                                  \
protected:                                                                                       \
    type m_##name;                                                                               \
                                                                                                 \
public:                                                                                          \
    virtual type get##name() const { return m_##name; }                                          \
    virtual void set##name(type value) { m_##name = value; }

// A field with a getter only.
#define QV_PROPERTY_READONLY(type, name)                                                         \
protected:                                                                                       \
    type m_##name;                                                                               \
                                                                                                 \
public:                                                                                          \
    virtual type get##name() const { return m_##name; }

// A reference-counted object field: the setter retains the new value and releases the old one.
// The owner releases it in its destructor.
#define QV_PROPERTY_RETAIN(type, name)                                                           \
protected:                                                                                       \
    type* m_##name;                                                                              \
                                                                                                 \
public:                                                                                          \
    virtual type* get##name() const { return m_##name; }                                         \
    virtual void set##name(type* value) { engine::assignRetained(m_##name, value); }
