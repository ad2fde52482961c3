// The interface. It is compiled three times, with FLAT, GLYPHS or PICTURE defined.

#ifdef VERTEX

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;

uniform vec2 ScreenSize;

out vec2 uv;
flat out vec4 tint;

void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = vec4(position / ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}

#else

in vec2 uv;
flat in vec4 tint;

uniform sampler2D Picture;

out vec4 result;

void main() {
#if defined(GLYPHS)
    result = vec4(tint.rgb, tint.a * texture(Picture, uv).r);
#elif defined(PICTURE)
    result = tint * texture(Picture, uv);
#else
    result = tint;
#endif
}

#endif
