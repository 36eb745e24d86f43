// Darkens a listening speaker's portrait in the tutorial dialogue.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;

void main()
{
    vec4 colour = texture2D(CC_Texture0, v_texCoord) * v_fragmentColor;
    gl_FragColor = vec4(colour.rgb * 0.4, colour.a);
}
