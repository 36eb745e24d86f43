/*
 * Carries the content, the look and the link target of one run from the caller to the layout code.
 * The invocation and the user object are held by reference count until they are replaced or the
 * run dies, so several runs can share the same ones.
 */
#include "game/ui/text/RichTextData.h"

#include "engine/base/Invocation.h"
#include "game/common/VZLeakUtils.h"

RichTextData* RichTextData::create()
{
    return engine::createWithInit<RichTextData>();
}

RichTextData::RichTextData()
{
    VZLeakUtils::share()->addClass("RichTextData");
}

RichTextData::~RichTextData()
{
    if (m_invocation) {
        m_invocation->release();
    }
    if (m_userObject) {
        m_userObject->release();
    }
    VZLeakUtils::share()->removeClass("RichTextData");
}

bool RichTextData::init()
{
    return true;
}

engine::Invocation* RichTextData::getInvocation()
{
    return m_invocation;
}

void RichTextData::setInvocation(engine::Invocation* invocation)
{
    engine::assignRetained(m_invocation, invocation);
}

engine::Ref* RichTextData::getUserObject()
{
    return m_userObject;
}

void RichTextData::setUserObject(engine::Ref* object)
{
    engine::assignRetained(m_userObject, object);
}
