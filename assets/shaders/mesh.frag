in vec4 v_tint;
in vec3 v_veil;

#ifdef TEXTURED
uniform sampler2D u_texture;  // Premultiplied.
uniform float u_mipBias;
in vec2 v_uv;
#endif

#ifdef GLOSSY
uniform vec3 u_highlight;  // Linear.
uniform float u_shininess;
in vec3 v_normal;
in vec3 v_halfway;
#endif

out vec4 o_color;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(u_texture, v_uv, u_mipBias);
#else
    vec4 texel = vec4(1.0);
#endif
    o_color = texel * v_tint;
    o_color.rgb += v_veil * texel.a;

#ifdef GLOSSY
    // A bright core with the long, soft skirt of a polished surface, added in (nearly) linear light.
    float facing = dot(v_normal, v_halfway);
    float cosineSquared = facing * facing / (dot(v_normal, v_normal) * dot(v_halfway, v_halfway));
    float glint = o_color.a / (1.0 + u_shininess * (1.0 - cosineSquared));
    o_color.rgb = sqrt(o_color.rgb * o_color.rgb + u_highlight * (glint * glint));
#endif
}
